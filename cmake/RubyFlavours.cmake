# The code that includes Ruby's headers is built once per Ruby ("flavour"); the toolkit and the
# Ruby-free part of each layer once for all. A layer gives its Ruby part with
# tapwire_ruby_objects(); tapwire_add_module() assembles one TapWire.so from every layer for one
# Ruby, given as an interface target with that Ruby's headers and import library.

# The Ruby of this build (the test host's, the one the tests load) as the Ruby part of a layer
# compiles and links against it. pkg-config's own imported target cannot be used as it is: a
# full path on the Libs line lands among its link options, which come before the objects, so
# nothing is taken from it; and on Windows the import library must name Ruby's own functions
# alone (cmake/ruby_import_def.rb).
add_library(tw_ruby_api INTERFACE)
# Ruby's headers are not ours: their warnings are not counted (-isystem), as for the toolkit's.
target_include_directories(tw_ruby_api SYSTEM INTERFACE ${RUBY_INCLUDE_DIRS})
target_compile_options(tw_ruby_api INTERFACE ${RUBY_CFLAGS_OTHER})
set(tw_ruby_files "")
set(tw_ruby_options "")
foreach(flag IN LISTS RUBY_LDFLAGS_OTHER)
  if(IS_ABSOLUTE "${flag}")
    list(APPEND tw_ruby_files ${flag})
  else()
    list(APPEND tw_ruby_options ${flag})
  endif()
endforeach()
target_link_options(tw_ruby_api INTERFACE ${tw_ruby_options})
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/RubyImportLibrary.cmake)
  target_link_libraries(tw_ruby_api INTERFACE ${TAPWIRE_RUBY_LIBRARIES})
else()
  target_link_libraries(tw_ruby_api INTERFACE ${RUBY_LINK_LIBRARIES} ${tw_ruby_files})
endif()

# tapwire_ruby_objects(<object library> <sources>...)
# The Ruby part of a layer, compiled for this build's Ruby; every further Ruby compiles the
# same sources again (tapwire_add_flavour_objects).
function(tapwire_ruby_objects name)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC tw_common tw_wx tw_ruby_api)
  set_property(GLOBAL APPEND PROPERTY TAPWIRE_RUBY_OBJECTS ${name})
  set_property(GLOBAL PROPERTY TAPWIRE_RUBY_SOURCES_${name} ${sources})
endfunction()

# tapwire_add_module(<target> <output folder> <ruby interface target> <object suffix>)
# One TapWire.so: each layer's Ruby-free objects, its Ruby objects of the given suffix ("" for
# this build's Ruby), then the library entry last (host/CMakeLists.txt says why).
function(tapwire_add_module target folder ruby suffix)
  add_library(${target} MODULE)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME TapWire
                        LIBRARY_OUTPUT_DIRECTORY ${folder})
  get_property(ruby_objects GLOBAL PROPERTY TAPWIRE_RUBY_OBJECTS)
  foreach(layer IN LISTS TAPWIRE_LAYERS)
    foreach(objects IN ITEMS tw_${layer} tw_${layer}_ruby)
      if(objects IN_LIST ruby_objects)
        target_link_libraries(${target} PRIVATE ${objects}${suffix})
      elseif(TARGET ${objects})
        target_link_libraries(${target} PRIVATE ${objects})
      endif()
    endforeach()
  endforeach()
  tapwire_finish_module(${target} ${ruby})
endfunction()

# tapwire_add_flavour_objects(<suffix> <ruby interface target> <target that must run first>)
# Every layer's Ruby part compiled again against another Ruby's headers.
function(tapwire_add_flavour_objects suffix ruby prerequisite)
  get_property(ruby_objects GLOBAL PROPERTY TAPWIRE_RUBY_OBJECTS)
  foreach(objects IN LISTS ruby_objects)
    get_property(sources GLOBAL PROPERTY TAPWIRE_RUBY_SOURCES_${objects})
    add_library(${objects}${suffix} OBJECT ${sources})
    target_link_libraries(${objects}${suffix} PUBLIC tw_common tw_wx ${ruby})
    # The warnings a layer asks for, such as -Wconversion, hold for every Ruby.
    get_target_property(options ${objects} COMPILE_OPTIONS)
    if(options)
      target_compile_options(${objects}${suffix} PRIVATE ${options})
    endif()
    add_dependencies(${objects}${suffix} ${prerequisite})
  endforeach()
endfunction()
