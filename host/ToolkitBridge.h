// The toolkit bridge: where the toolkit port differs from the Windows one, this gives the rest of
// the extension what the Windows port would (a native window handle for a toolkit window).
#pragma once

#include "platform/win32.h"

class wxWindow;

class ToolkitBridge {
public:
    // The native handle Win32 calls take for a toolkit window (what GetHWND() gives on
    // Windows); null for a window that has none.
    static HWND WindowHandle(const wxWindow* window);
};
