# The real counterparts of the stand-in's additions (standin.h), for the test host on Windows,
# and the small program that shows a window of another process.
add_library(win32standin STATIC msw_input.cpp msw_journal.cpp msw_foreign.cpp)
target_link_libraries(win32standin PUBLIC tw_common user32 gdi32 kernel32)

add_executable(tw_foreign_window ForeignWindowMain.cpp)
target_link_libraries(tw_foreign_window PRIVATE tw_common user32 kernel32)
set_target_properties(tw_foreign_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/testhost)
