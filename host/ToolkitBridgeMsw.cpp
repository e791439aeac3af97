// The toolkit bridge on Windows: the toolkit's own port already is what the rest of the
// extension expects. Every toolkit window has its native window, and the host's messages and
// the toolkit's share the thread's one message queue, so there is nothing to join.
#include "host/ToolkitBridge.h"

#include <wx/app.h>
#include <wx/msw/private.h>
#include <wx/window.h>

#include <vector>

namespace {

// The longest path the wide functions take.
const size_t kLongestPath = 32767;
// The user command file and the writer's temporary file lie at most this much deeper than the
// library ("\TapWire\UserKBCommands.rb." and a process id and ".new").
const size_t kDeepestFile = 48;

// Without the prefix the wide file functions still stop at MAX_PATH (a folder at 248), unless
// the application opted in to longer paths, which the host's did not. The prefix turns off the
// system's parsing of the path, which a full path from the loader does not need.
wxString WithLongPathPrefix(wxString path)
{
    if (path.length() + kDeepestFile < MAX_PATH - 12 || path.StartsWith("\\\\?\\"))
        return path;
    path.Replace("/", "\\");   // the prefix also turns off the reading of "/" as a separator
    wxString share;
    if (path.StartsWith("\\\\", &share))
        return "\\\\?\\UNC\\" + share;
    return "\\\\?\\" + path;
}

}  // namespace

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

// The instance is the library's own, as DllMain handed it to the toolkit. The wide form, since
// the folder may hold characters the ANSI code page lacks (a user name under Plugins is enough),
// with a buffer that grows, since the path may be longer than MAX_PATH. The system truncates a
// path that does not fit and returns the buffer's size.
wxString ToolkitBridge::ModulePath()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD size = static_cast<DWORD>(path.size());
        const DWORD length = GetModuleFileNameW(wxGetInstance(), path.data(), size);
        if (length == 0)
            return wxString();
        if (length < size)
            return WithLongPathPrefix(wxString(path.data(), length));
        if (path.size() >= kLongestPath)
            return wxString();
        path.resize(2 * path.size());
    }
}

wxPoint ToolkitBridge::MousePosition()
{
    POINT point = {0, 0};
    GetCursorPos(&point);
    return wxPoint(point.x, point.y);
}
