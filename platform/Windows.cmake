# The real counterparts of the stand-in's additions, built only for the Windows target.
add_library(win32standin INTERFACE)
target_link_libraries(win32standin INTERFACE tw_common user32 gdi32 kernel32)
