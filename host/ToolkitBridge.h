// The toolkit bridge: where the toolkit port differs from the Windows one, this gives the rest of
// the extension what the Windows port would (a native window handle for a toolkit window, one
// message loop shared by the host and the toolkit, the desktop's pointer position).
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "platform/win32.h"

class wxWindow;

class ToolkitBridge {
public:
    // The native handle Win32 calls take for a toolkit window (what GetHWND() gives on
    // Windows); null for a window that has none.
    static HWND WindowHandle(const wxWindow* window);

    // Gives a toolkit window a native window whose key messages become the window's key events.
    static void AttachWindow(wxWindow* window);
    static void DetachWindow(wxWindow* window);

    // Joins the toolkit's event loop to the host's message loop, and in unattended runs answers
    // the toolkit's message boxes and name dialogs. Installed before the extension attaches.
    static void Install();
    static void Uninstall();

    // The pointer position on the host's desktop, in screen coordinates.
    static wxPoint MousePosition();

    // The library's instance, as the loader hands it to DllMain: the toolkit's Windows port
    // registers its window classes with it; the other ports have no use for it.
    static void SetInstance(HINSTANCE instance);

    // The full path of the extension library's own file (what GetModuleFileName gives for the
    // library's instance on Windows); empty when it cannot be found.
    static wxString ModulePath();
};
