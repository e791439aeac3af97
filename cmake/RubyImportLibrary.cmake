# The import library that TapWire.so of this build's Ruby links on Windows, made from the Ruby
# DLL's exports with Ruby's own names alone (ruby_import_def.rb says why), so that the DLL the
# tests load has the same imports as the ones built for SketchUp's Rubies. The DLL is the one
# the .pc file's Libs line names, or the one its bindir holds; a .pc file that names only an
# import library by its full path has that library linked as it is (the DLL test then says
# whether it brings C runtime names).
find_program(TW_BUILD_RUBY ruby REQUIRED)
find_program(TW_OBJDUMP NAMES ${CMAKE_CXX_COMPILER_TARGET}-objdump x86_64-w64-mingw32-objdump REQUIRED)
find_program(TW_DLLTOOL NAMES ${CMAKE_CXX_COMPILER_TARGET}-dlltool x86_64-w64-mingw32-dlltool REQUIRED)
set(tw_ruby_dll "")
foreach(file IN LISTS tw_ruby_files)
  if(file MATCHES "\\.dll$")
    set(tw_ruby_dll ${file})
  endif()
endforeach()
if(NOT tw_ruby_dll)
  pkg_get_variable(tw_ruby_bindir ${TAPWIRE_RUBY_MODULE} bindir)
  pkg_get_variable(tw_ruby_so_name ${TAPWIRE_RUBY_MODULE} RUBY_SO_NAME)
  set(tw_ruby_dll ${tw_ruby_bindir}/${tw_ruby_so_name}.dll)
endif()
get_filename_component(TAPWIRE_RUBY_DLL_NAME ${tw_ruby_dll} NAME_WE)
if(NOT EXISTS "${tw_ruby_dll}")
  if(NOT tw_ruby_files)
    message(FATAL_ERROR "The Ruby DLL of ${TAPWIRE_RUBY_MODULE} is not at '${tw_ruby_dll}': name it "
                        "by its full path on the Libs line of the .pc file")
  endif()
  # The DLL an import library names is the library's own name: libx64-msvcrt-ruby300.dll.a.
  if(NOT TAPWIRE_RUBY_DLL_NAME)
    list(GET tw_ruby_files 0 tw_ruby_library)
    get_filename_component(tw_ruby_library ${tw_ruby_library} NAME)
    string(REGEX REPLACE "^lib|(\\.dll)?\\.(a|lib)$" "" TAPWIRE_RUBY_DLL_NAME ${tw_ruby_library})
  endif()
  set(TAPWIRE_RUBY_LIBRARIES ${RUBY_LINK_LIBRARIES} ${tw_ruby_files})
  return()
endif()

set(tw_ruby_dll_name ${TAPWIRE_RUBY_DLL_NAME})
set(tw_import_dir ${CMAKE_BINARY_DIR}/ruby-import)
set(TAPWIRE_RUBY_IMPORT_LIBRARY ${tw_import_dir}/lib${tw_ruby_dll_name}.dll.a)
set(tw_import_script ${CMAKE_CURRENT_LIST_DIR}/ruby_import_def.rb)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${tw_ruby_dll} ${tw_import_script})
file(MAKE_DIRECTORY ${tw_import_dir})
execute_process(
  COMMAND ${TW_BUILD_RUBY} ${tw_import_script} ${TW_OBJDUMP} ${tw_ruby_dll} ${tw_import_dir}/${tw_ruby_dll_name}.def
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${TW_DLLTOOL} -d ${tw_import_dir}/${tw_ruby_dll_name}.def -D ${tw_ruby_dll_name}.dll
          -l ${TAPWIRE_RUBY_IMPORT_LIBRARY}
  COMMAND_ERROR_IS_FATAL ANY)

# The .pc file's other libraries (Ruby's own system libraries) stay; its import library goes.
set(TAPWIRE_RUBY_LIBRARIES ${TAPWIRE_RUBY_IMPORT_LIBRARY})
foreach(library IN LISTS RUBY_LINK_LIBRARIES)
  get_filename_component(tw_library_name ${library} NAME)
  if(NOT tw_library_name MATCHES "${tw_ruby_dll_name}")
    list(APPEND TAPWIRE_RUBY_LIBRARIES ${library})
  endif()
endforeach()
