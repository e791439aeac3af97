// The one process-wide record of the extension's attachment to the host. Every field is
// written and read on the host's user-interface thread only; there is no accessor layer.
#pragma once

#include "platform/win32.h"

class TapWireApp;
class HiddenFrame;
class RubyClassHandler;
class VersionInfo;

struct ExtensionState {
    int attachCount;               // 0 before attach, 1 while starting or after a failed start, 2 attached
    TapWireApp* app;
    HiddenFrame* hiddenFrame;      // also the application's top window
    RubyClassHandler* handler;     // null until Init_TapWire succeeds
    DWORD processId;
    HWND hostWindow;               // the host's main window
    HWND viewWindow;               // its drawing view; may stay null
    WNDPROC previousWndProc;       // the host procedure the subclass replaced
    HHOOK keyboardHook;
    HHOOK mouseHook;
    HMENU menuOpen;                // the open host menu, null when none is open
    bool menuLoop;                 // inside the system's menu loop (WM_ENTERMENULOOP to WM_EXITMENULOOP)
    bool helpPending;              // a swallowed F1 press whose WM_HELP is still to be swallowed
    VersionInfo* versionInfo;
};

// Zero-initialised when the library is mapped.
extern ExtensionState g_extensionState;
