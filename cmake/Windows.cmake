# What the Windows target needs beyond the common configuration: the build machine has no
# GoogleTest for mingw-w64, so it is built from Debian's sources; the toolkit's flags make GUI
# programs, while the tests and the test host are console programs whose output ctest reads.
if(NOT TAPWIRE_WINE_PREFIX OR NOT EXISTS ${TAPWIRE_WINE_PREFIX}/system.reg)
  message(FATAL_ERROR "No Wine prefix: configure with the toolchain file of scripts/setup-windows.sh")
endif()

# This build's own Wine prefix (see cmake/wine-run.in), made from the dependency prefix's in no
# time: its Windows files are hard links, which Wine only reads; the registry and the rest of
# the top folder, which Wine writes, are copies.
set(tw_wine_prefix ${CMAKE_BINARY_DIR}/wine)
if(NOT EXISTS ${tw_wine_prefix}/system.reg)
  file(REMOVE_RECURSE ${tw_wine_prefix}.new)
  file(MAKE_DIRECTORY ${tw_wine_prefix}.new)
  file(GLOB top_files LIST_DIRECTORIES false ${TAPWIRE_WINE_PREFIX}/* ${TAPWIRE_WINE_PREFIX}/.*)
  execute_process(
    COMMAND cp -al ${TAPWIRE_WINE_PREFIX}/drive_c ${tw_wine_prefix}.new/
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND cp -a ${TAPWIRE_WINE_PREFIX}/dosdevices ${top_files} ${tw_wine_prefix}.new/
    COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME ${tw_wine_prefix}.new ${tw_wine_prefix})
endif()
string(REPLACE "/" "\\" tw_ruby_bin "Z:${TAPWIRE_WINDOWS_DEPS}/ruby/bin")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources missing: run scripts/setup-windows.sh")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
list(REMOVE_ITEM wxWidgets_LIBRARIES -mwindows)
# The toolkit's Windows port expects the wide forms of the generic Win32 names, whichever
# header brings windows.h first (Ruby's does too); TapWire calls the A functions by name. The
# toolkit's headers bring windows.h before Ruby's bring winsock2.h, which must then find no
# winsock.h there: WIN32_LEAN_AND_MEAN keeps that out of windows.h.
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
