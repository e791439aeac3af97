#include "host/HostWindow.h"

#include <string.h>

#include <wx/msgdlg.h>

#include <vector>

#include "host/ExtensionState.h"
#include "host/HiddenFrame.h"
#include "host/NoUnwind.h"
#include "menu/HostMenuReader.h"
#include "ruby/RubyDispatch.h"

namespace {

const char kHostTitlePattern[] = " - SketchUp";
const char kViewClassPattern[] = "AfxFrameOrView";

bool InThisProcess(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId == g_extensionState.processId;
}

// A help request that belongs to an F1 press the script took is the host's no more.
bool SwallowPendingHelp()
{
    if (!g_extensionState.helpPending)
        return false;
    g_extensionState.helpPending = false;
    return true;
}

// A menu is open only inside the system's menu loop. An accelerator prepares the menus "as if
// the user were trying to display" them (WM_INITMENU, WM_INITMENUPOPUP) without entering the
// loop and without closing anything, and for a grayed command sends no WM_COMMAND either.
void OnMenuOpened(HMENU menu)
{
    if (g_extensionState.menuLoop)
        g_extensionState.menuOpen = menu;
}

void OnMenuLoop(bool entered)
{
    g_extensionState.menuLoop = entered;
    g_extensionState.menuOpen = nullptr;
}

// A null menu ends the menu loop: the menu paths waiting for it can run now.
void OnMenuSelect(HMENU menu)
{
    if (menu) {
        OnMenuOpened(menu);
        return;
    }
    g_extensionState.menuOpen = nullptr;
    if (g_extensionState.hiddenFrame)
        g_extensionState.hiddenFrame->ProcessPendingMenuActions();
}

// True when the message is taken here and the host's own procedure must not see it.
bool HandleHostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HELP:
        return SwallowPendingHelp();
    case WM_COMMAND:
        return RelayMenuCommand(wParam);
    case WM_ENTERMENULOOP:
        OnMenuLoop(true);
        return false;
    case WM_EXITMENULOOP:
        OnMenuLoop(false);
        return false;
    case WM_INITMENUPOPUP:
        OnMenuOpened(reinterpret_cast<HMENU>(wParam));
        return false;
    case WM_MENUSELECT:
        OnMenuSelect(reinterpret_cast<HMENU>(lParam));
        return false;
    default:
        return false;
    }
}

}  // namespace

bool SubclassHostWindow()
{
    g_extensionState.processId = GetCurrentProcessId();
    EnumWindows(EnumHostWindowsProc, 0);
    HWND host = g_extensionState.hostWindow;
    if (!host) {
        wxMessageBox(wxString::Format("TapWire:Failed to locate %s", kHostTitlePattern), "Message",
                     wxOK | wxCENTRE);
        return false;
    }
    // The window takes no input while its procedure is exchanged. Disabling it takes the
    // keyboard focus away from it, so the focus goes back where it was.
    HWND focus = GetFocus();
    EnableWindow(host, FALSE);
    g_extensionState.previousWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HostWindowProc)));
    EnableWindow(host, TRUE);
    if (focus && GetFocus() != focus)
        SetFocus(focus);
    return true;
}

BOOL CALLBACK EnumHostWindowsProc(HWND window, LPARAM)
{
    if (!InThisProcess(window))
        return TRUE;
    const int length = GetWindowTextLengthA(window);
    if (length == 0)
        return TRUE;
    std::vector<char> title(length + 2, '\0');
    GetWindowTextA(window, title.data(), length + 1);
    if (!strstr(title.data(), kHostTitlePattern))
        return TRUE;
    g_extensionState.hostWindow = window;
    EnumChildWindows(window, EnumHostChildrenProc, 0);
    return FALSE;
}

// Runs over every descendant, so the last matching one becomes the view.
BOOL CALLBACK EnumHostChildrenProc(HWND window, LPARAM)
{
    if (!InThisProcess(window))
        return TRUE;
    char className[20] = {};
    if (GetClassNameA(window, className, sizeof className) == 0)
        return TRUE;
    if (strstr(className, kViewClassPattern))
        g_extensionState.viewWindow = window;
    return TRUE;
}

// Until the start has completed every message goes straight to the host's own procedure.
LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_extensionState.attachCount >= 2 &&
        TakenWithoutUnwinding([&] { return HandleHostMessage(message, wParam, lParam); }))
        return 1;
    return CallWindowProcA(g_extensionState.previousWndProc, window, message, wParam, lParam);
}

bool RelayMenuCommand(WPARAM wParam)
{
    if (!g_extensionState.handler || HIWORD(wParam) != 0)
        return false;
    const unsigned int id = LOWORD(wParam);
    return DispatchMenuSelected(*g_extensionState.handler, id, GetHostMenuLabel(id));
}

wxString GetHostMenuLabel(unsigned int commandId)
{
    HMENU menu = GetMenu(g_extensionState.hostWindow);
    const int count = GetMenuItemCount(menu);
    if (count == -1 || count == 0)
        return wxString();
    return HostMenuReader::ItemText(menu, commandId, FALSE);
}
