#include "host/ToolkitBridge.h"

#include "platform/standin.h"

#include <dlfcn.h>
#include <glib-unix.h>
#include <glib.h>
#include <poll.h>

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/window.h>

#include <utility>
#include <vector>

namespace {

const char kWindowClass[] = "TapWireToolkitWindow";

// The toolkit windows that have a native window of the stand-in, and that window.
std::vector<std::pair<wxWindow*, HWND>> s_windows;

GSource* s_hostSource = nullptr;
// While the host waits inside GetMessageA, the modal loop that was active when it began
// waiting (null: none). Host messages are dispatched from the toolkit only by another loop.
bool s_hostWaiting = false;
wxEventLoopBase* s_hostWaitLoop = nullptr;

wxWindow* WindowOfHandle(HWND handle)
{
    for (const auto& entry : s_windows) {
        if (entry.second == handle)
            return entry.first;
    }
    return nullptr;
}

bool KeyIsDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// The toolkit key code of a virtual key, where both name the same key: letters, digits and the
// control keys share their codes; the function keys sit at an offset.
int ToolkitKeyCode(WPARAM virtualKey)
{
    if (virtualKey >= VK_F1 && virtualKey <= VK_F24)
        return WXK_F1 + static_cast<int>(virtualKey - VK_F1);
    const bool sameCode = virtualKey == VK_BACK || virtualKey == VK_TAB || virtualKey == VK_RETURN ||
                          virtualKey == VK_ESCAPE || virtualKey == VK_SPACE ||
                          (virtualKey >= '0' && virtualKey <= '9') ||
                          (virtualKey >= 'A' && virtualKey <= 'Z');
    return sameCode ? static_cast<int>(virtualKey) : WXK_NONE;
}

// What the Windows port does with a key message: a key event on the window, with the raw code
// and flags of the message, Shift and Ctrl from the thread's key state, and Alt from the
// message's context bit (seen under Wine: Alt's own press counts Alt, its release does not,
// while the thread's state still shows Alt up during the press and down during the release).
LRESULT ForwardKey(HWND handle, wxEventType type, UINT message, WPARAM virtualKey, LPARAM flags)
{
    wxWindow* window = WindowOfHandle(handle);
    if (!window)
        return DefWindowProcA(handle, message, virtualKey, flags);
    wxKeyEvent event(type);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.m_keyCode = ToolkitKeyCode(virtualKey);
    event.m_rawCode = static_cast<wxUint32>(virtualKey);
    event.m_rawFlags = static_cast<wxUint32>(flags);
    event.SetShiftDown(KeyIsDown(VK_SHIFT));
    event.SetControlDown(KeyIsDown(VK_CONTROL));
    event.SetAltDown((HIWORD(flags) & KF_ALTDOWN) != 0);
    if (window->HandleWindowEvent(event))
        return 0;
    return DefWindowProcA(handle, message, virtualKey, flags);
}

LRESULT HandleToolkitWindowMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return ForwardKey(handle, wxEVT_KEY_DOWN, message, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return ForwardKey(handle, wxEVT_KEY_UP, message, wParam, lParam);
    default:
        return DefWindowProcA(handle, message, wParam, lParam);
    }
}

LRESULT CALLBACK ToolkitWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        return HandleToolkitWindowMessage(handle, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

bool RegisterWindowClass()
{
    WNDCLASSA windowClass = {};
    if (GetClassInfoA(nullptr, kWindowClass, &windowClass))
        return true;
    windowClass.lpfnWndProc = ToolkitWindowProc;
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassA(&windowClass) != 0;
}

bool HostDispatchAllowed()
{
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    return active && !(s_hostWaiting && active == s_hostWaitLoop);
}

// A source of the toolkit's main loop that serves the host's messages while a toolkit modal
// loop runs, as one queue serves both on Windows.
gboolean HostSourcePrepare(GSource*, gint* timeout)
{
    const bool allowed = HostDispatchAllowed();
    *timeout = allowed ? standin::next_timeout_ms() : -1;
    return allowed && standin::has_pending();
}

gboolean HostSourceCheck(GSource*)
{
    return HostDispatchAllowed() && standin::has_pending();
}

gboolean HostSourceDispatch(GSource*, GSourceFunc, gpointer)
{
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return G_SOURCE_CONTINUE;
}

GSourceFuncs s_hostSourceFuncs = {HostSourcePrepare, HostSourceCheck, HostSourceDispatch,
                                  nullptr, nullptr, nullptr};

bool Readable(int fd)
{
    pollfd entry = {fd, POLLIN, 0};
    return poll(&entry, 1, 0) > 0;
}

gboolean MarkTimedOut(gpointer timedOut)
{
    *static_cast<bool*>(timedOut) = true;
    return G_SOURCE_REMOVE;
}

// The host's GetMessageA waits here: the toolkit's timers, pending events and X input run
// until a host message arrives or the host's own timeout passes.
void WaitForHostWork(int wakeFd, int timeoutMs)
{
    const bool outerWaiting = s_hostWaiting;
    wxEventLoopBase* const outerLoop = s_hostWaitLoop;
    s_hostWaiting = true;
    s_hostWaitLoop = wxEventLoopBase::GetActive();
    bool timedOut = false;
    GSource* timeout = nullptr;
    if (timeoutMs >= 0) {
        timeout = g_timeout_source_new(static_cast<guint>(timeoutMs));
        g_source_set_callback(timeout, MarkTimedOut, &timedOut, nullptr);
        g_source_attach(timeout, nullptr);
    }
    while (!timedOut && !Readable(wakeFd))
        g_main_context_iteration(nullptr, TRUE);
    if (timeout) {
        g_source_destroy(timeout);
        g_source_unref(timeout);
    }
    s_hostWaiting = outerWaiting;
    s_hostWaitLoop = outerLoop;
}

void AttachHostSource()
{
    s_hostSource = g_source_new(&s_hostSourceFuncs, sizeof(GSource));
    g_source_add_unix_fd(s_hostSource, standin::wake_fd(), G_IO_IN);
    g_source_set_can_recurse(s_hostSource, TRUE);
    g_source_attach(s_hostSource, nullptr);
}

int DefaultAnswer(long style)
{
    if ((style & wxCANCEL) && (style & wxCANCEL_DEFAULT))
        return wxID_CANCEL;
    if (style & wxYES_NO)
        return (style & wxNO_DEFAULT) ? wxID_NO : wxID_YES;
    return wxID_OK;
}

// Unattended runs answer every toolkit message box with its default button, as the stand-in
// answers its own, and decline every name dialog, so that nothing waits for a person.
class UnattendedDialogs : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (wxMessageDialogBase* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            standin::journal_message_box(std::string(box->GetCaption().utf8_str()),
                                         std::string(box->GetMessage().utf8_str()));
            return DefaultAnswer(box->GetMessageDialogStyle());
        }
        if (dynamic_cast<wxTextEntryDialog*>(dialog))
            return wxID_CANCEL;
        return wxID_NONE;
    }

    void Exit(wxDialog*) override {}
};

UnattendedDialogs s_unattendedDialogs;
bool s_unattendedRegistered = false;

}  // namespace

HWND ToolkitBridge::WindowHandle(const wxWindow* window)
{
    for (const auto& entry : s_windows) {
        if (entry.first == window)
            return entry.second;
    }
    return nullptr;
}

void ToolkitBridge::AttachWindow(wxWindow* window)
{
    if (!RegisterWindowClass())
        return;
    const wxPoint position = window->GetPosition();
    HWND handle = CreateWindowExA(0, kWindowClass, window->GetLabel().mb_str(), WS_OVERLAPPED,
                                  position.x, position.y, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (handle)
        s_windows.emplace_back(window, handle);
}

void ToolkitBridge::DetachWindow(wxWindow* window)
{
    for (auto it = s_windows.begin(); it != s_windows.end(); ++it) {
        if (it->first == window) {
            DestroyWindow(it->second);
            s_windows.erase(it);
            return;
        }
    }
}

void ToolkitBridge::Install()
{
    standin::set_wait_hook(WaitForHostWork);
    AttachHostSource();
    if (standin::unattended()) {
        s_unattendedDialogs.Register();
        s_unattendedRegistered = true;
    }
}

void ToolkitBridge::Uninstall()
{
    if (s_unattendedRegistered) {
        s_unattendedDialogs.Unregister();
        s_unattendedRegistered = false;
    }
    standin::set_wait_hook(nullptr);
    if (s_hostSource) {
        g_source_destroy(s_hostSource);
        g_source_unref(s_hostSource);
        s_hostSource = nullptr;
    }
}

void ToolkitBridge::SetInstance(HINSTANCE) {}

// dladdr names the file of the library that holds the given address, this function's own.
wxString ToolkitBridge::ModulePath()
{
    Dl_info info = {};
    if (!dladdr(reinterpret_cast<void*>(&ToolkitBridge::ModulePath), &info) || !info.dli_fname)
        return wxString();
    wxFileName path(wxString(info.dli_fname, *wxConvFileName));
    path.MakeAbsolute();
    return path.GetFullPath();
}

wxPoint ToolkitBridge::MousePosition()
{
    POINT point = {0, 0};
    GetCursorPos(&point);
    return wxPoint(point.x, point.y);
}
