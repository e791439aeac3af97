# What the Windows target needs beyond the common configuration: the build machine has no
# GoogleTest for mingw-w64, so it is built from Debian's sources; the toolkit's flags make GUI
# programs, while the tests and the test host are console programs whose output ctest reads.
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
