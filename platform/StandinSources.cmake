# The stand-in's sources, relative to this folder; the fuzz targets' build of its own (fuzz/)
# takes them from here too, since the folder also holds the Windows target's files.
set(WIN32_STANDIN_SOURCES
  Desktop.cpp
  windows.cpp
  defwindowproc.cpp
  focus.cpp
  MessageQueue.cpp
  WakeSignal.cpp
  messages.cpp
  HookChain.cpp
  hooks.cpp
  InputQueue.cpp
  input.cpp
  UsLayout.cpp
  Menu.cpp
  menus.cpp
  MenuLoop.cpp
  accelerators.cpp
  journal.cpp
  codepage.cpp
  files.cpp
  gdi.cpp
)
