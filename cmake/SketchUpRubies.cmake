# One TapWire.so per Ruby of a SketchUp SDK folder, laid out as the ThirdParty folder of
# SketchUp's C extension examples: include/ruby/<major.minor>/win32_x64 with that Ruby's
# headers, lib/win32/<Ruby DLL name>.lib with its import library. Each is the target
# TapWire_su<major><minor>, built into ext/su<major><minor>/TapWire.so; the list of
# "<target>|<major.minor>|<DLL name>|<import library>" is TAPWIRE_SKETCHUP_FLAVOURS.
set(TAPWIRE_SKETCHUP_SDK "$ENV{TAPWIRE_SKETCHUP_SDK}" CACHE PATH
    "SketchUp's ThirdParty folder: one TapWire.so is built for each Ruby in it")
set(TAPWIRE_SKETCHUP_FLAVOURS "" CACHE INTERNAL "the SketchUp flavours of this build")
if(NOT TAPWIRE_SKETCHUP_SDK)
  message(STATUS "SketchUp Rubies: none (set TAPWIRE_SKETCHUP_SDK to SketchUp's ThirdParty "
                 "folder to build TapWire.so for each of them)")
  return()
endif()
if(NOT IS_DIRECTORY ${TAPWIRE_SKETCHUP_SDK}/include/ruby)
  message(FATAL_ERROR "TAPWIRE_SKETCHUP_SDK=${TAPWIRE_SKETCHUP_SDK} has no include/ruby folder")
endif()

file(GLOB tw_sdk_versions LIST_DIRECTORIES true RELATIVE ${TAPWIRE_SKETCHUP_SDK}/include/ruby
     ${TAPWIRE_SKETCHUP_SDK}/include/ruby/*)
set(tw_flavours "")
set(tw_names "")
foreach(version IN LISTS tw_sdk_versions)
  set(headers ${TAPWIRE_SKETCHUP_SDK}/include/ruby/${version}/win32_x64)
  if(NOT version MATCHES "^([0-9]+)\\.([0-9]+)$" OR NOT EXISTS ${headers}/ruby/config.h)
    continue()
  endif()
  set(tag su${CMAKE_MATCH_1}${CMAKE_MATCH_2})
  # The DLL's name carries the version without dots and a teeny of 0: x64-ucrt-ruby320.
  file(GLOB library ${TAPWIRE_SKETCHUP_SDK}/lib/win32/x64-*-ruby${CMAKE_MATCH_1}${CMAKE_MATCH_2}0.lib)
  list(LENGTH library count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "SketchUp Ruby ${version}: expected one lib/win32/x64-*-ruby"
                        "${CMAKE_MATCH_1}${CMAKE_MATCH_2}0.lib in ${TAPWIRE_SKETCHUP_SDK}, found '${library}'")
  endif()
  get_filename_component(dll_name ${library} NAME_WE)

  # The headers' own config.h is the MSVC build's; GCC reads the one made from it, found first.
  set(config_dir ${CMAKE_BINARY_DIR}/sketchup-ruby/${version})
  set(config ${config_dir}/ruby/config.h)
  set(script ${CMAKE_CURRENT_LIST_DIR}/gcc_ruby_config.rb)
  add_custom_command(OUTPUT ${config}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${config_dir}/ruby
    COMMAND ${TW_BUILD_RUBY} ${script} ${headers}/ruby/config.h ${config}
    DEPENDS ${script} ${headers}/ruby/config.h VERBATIM)
  add_custom_target(tw_ruby_config_${tag} DEPENDS ${config})

  add_library(tw_ruby_api_${tag} INTERFACE)
  target_include_directories(tw_ruby_api_${tag} SYSTEM INTERFACE ${config_dir} ${headers})
  target_link_libraries(tw_ruby_api_${tag} INTERFACE ${library})
  tapwire_add_flavour_objects(_${tag} tw_ruby_api_${tag} tw_ruby_config_${tag})
  tapwire_add_module(TapWire_${tag} ${TAPWIRE_EXT_DIR}/${tag} tw_ruby_api_${tag} _${tag})
  list(APPEND tw_flavours "TapWire_${tag}|${version}|${dll_name}|${library}")
  list(APPEND tw_names "TapWire_${tag} (Ruby ${version}, ${dll_name}.dll)")
endforeach()
if(NOT tw_flavours)
  message(FATAL_ERROR "TAPWIRE_SKETCHUP_SDK=${TAPWIRE_SKETCHUP_SDK}: no include/ruby/<major.minor>/win32_x64")
endif()
set(TAPWIRE_SKETCHUP_FLAVOURS "${tw_flavours}" CACHE INTERNAL "the SketchUp flavours of this build")
list(JOIN tw_names ", " tw_list)
message(STATUS "SketchUp Rubies: ${tw_list}")
