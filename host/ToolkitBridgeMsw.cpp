// The toolkit bridge on Windows: the toolkit's own port already is what the rest of the
// extension expects. Every toolkit window has its native window, and the host's messages and
// the toolkit's share the thread's one message queue, so there is nothing to join.
#include "host/ToolkitBridge.h"

#include "host/HostCodePage.h"

#include <wx/app.h>
#include <wx/msw/private.h>
#include <wx/window.h>

HWND ToolkitBridge::WindowHandle(const wxWindow* window)
{
    return window ? static_cast<HWND>(window->GetHWND()) : nullptr;
}

void ToolkitBridge::AttachWindow(wxWindow*) {}

void ToolkitBridge::DetachWindow(wxWindow*) {}

void ToolkitBridge::Install() {}

void ToolkitBridge::Uninstall() {}

void ToolkitBridge::SetInstance(HINSTANCE instance)
{
    wxSetInstance(instance);
}

// The instance is the library's own, as DllMain handed it to the toolkit.
wxString ToolkitBridge::ModulePath()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(wxGetInstance(), path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return wxString();
    return HostCodePage::ToText(path);
}

wxPoint ToolkitBridge::MousePosition()
{
    POINT point = {0, 0};
    GetCursorPos(&point);
    return wxPoint(point.x, point.y);
}
