// On Windows: every injected input event that is not the host's own, seen by low-level hooks
// (which run inside the injecting call), and every message box, closed at once with its default
// button in unattended mode by a CBT hook of the user-interface thread.
#include "platform/msw_journal.h"
#include "platform/standin.h"

#include <commctrl.h>

namespace standin {

namespace {

// The id of a message box's text control.
const int kMessageBoxText = 0xFFFF;
// The timer on a message box that answers it.
const UINT_PTR kAnswerTimer = 0x7457;

std::vector<JournalEntry> s_journal;
DWORD s_start = GetTickCount();
HHOOK s_keyboardHook = nullptr;
HHOOK s_mouseHook = nullptr;
HHOOK s_boxHook = nullptr;

DWORD Now() { return GetTickCount() - s_start; }

JournalEntry Entry(JournalKind kind)
{
    JournalEntry entry;
    entry.kind = kind;
    entry.ms = Now();
    return entry;
}

bool Foreign(DWORD flags, ULONG_PTR extraInfo, DWORD injectedFlag)
{
    return (flags & injectedFlag) && extraInfo != msw::kHostInput;
}

void JournalKey(const KBDLLHOOKSTRUCT& key)
{
    if (!Foreign(key.flags, key.dwExtraInfo, LLKHF_INJECTED))
        return;
    JournalEntry entry = Entry(JournalKind::Key);
    entry.vk = static_cast<BYTE>(key.vkCode);
    entry.scan = static_cast<WORD>(key.scanCode);
    entry.flags = ((key.flags & LLKHF_UP) ? KEYEVENTF_KEYUP : 0) |
                  ((key.flags & LLKHF_EXTENDED) ? KEYEVENTF_EXTENDEDKEY : 0);
    s_journal.push_back(entry);
}

DWORD MouseFlags(WPARAM message)
{
    switch (message) {
    case WM_MOUSEMOVE: return MOUSEEVENTF_MOVE;
    case WM_LBUTTONDOWN: return MOUSEEVENTF_LEFTDOWN;
    case WM_LBUTTONUP: return MOUSEEVENTF_LEFTUP;
    case WM_RBUTTONDOWN: return MOUSEEVENTF_RIGHTDOWN;
    case WM_RBUTTONUP: return MOUSEEVENTF_RIGHTUP;
    case WM_MBUTTONDOWN: return MOUSEEVENTF_MIDDLEDOWN;
    case WM_MBUTTONUP: return MOUSEEVENTF_MIDDLEUP;
    default: return 0;
    }
}

void JournalMouse(WPARAM message, const MSLLHOOKSTRUCT& mouse)
{
    if (!Foreign(mouse.flags, mouse.dwExtraInfo, LLMHF_INJECTED))
        return;
    JournalEntry entry = Entry(JournalKind::Mouse);
    entry.flags = MouseFlags(message);
    entry.dx = mouse.pt.x;
    entry.dy = mouse.pt.y;
    s_journal.push_back(entry);
}

LRESULT CALLBACK KeyboardJournalProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        JournalKey(*reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MouseJournalProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        JournalMouse(wParam, *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool IsDialogBox(HWND window)
{
    char className[16] = {};
    GetClassNameA(window, className, sizeof(className));
    return lstrcmpA(className, "#32770") == 0;
}

std::string WindowText(HWND window)
{
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, &text[0], static_cast<int>(text.size())));
    return text;
}

BOOL CALLBACK FindDefaultButton(HWND control, LPARAM found)
{
    if (!(SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        return TRUE;
    *reinterpret_cast<int*>(found) = GetDlgCtrlID(control);
    return FALSE;
}

// The button that says it is the default one; a box may mark it so without telling the dialog
// (DM_GETDEFID), which is asked only when no button does.
int DefaultButton(HWND box)
{
    int button = 0;
    EnumChildWindows(box, FindDefaultButton, reinterpret_cast<LPARAM>(&button));
    if (button != 0)
        return button;
    const DWORD defaultId = static_cast<DWORD>(SendMessageA(box, DM_GETDEFID, 0, 0));
    return HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
}

// Answers as a person pressing Enter would: with the default button, found once the box waits
// for its user, since it may choose that button only after its activation.
void CALLBACK AnswerMessageBox(HWND box, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(box, timer);
    const int button = DefaultButton(box);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

BOOL CALLBACK AppendStaticText(HWND child, LPARAM texts)
{
    char className[16] = {};
    GetClassNameA(child, className, sizeof(className));
    std::string text = WindowText(child);
    std::string& all = *reinterpret_cast<std::string*>(texts);
    if (lstrcmpiA(className, "Static") == 0 && !text.empty())
        all += (all.empty() ? "" : "\n") + text;
    return TRUE;
}

// The toolkit's message boxes are task dialogs, which have no text control of the message box.
// Their text is that of the static controls the system made for it; a system that draws it all
// in one control of its own gives an empty text.
void AnswerTaskDialog(HWND box)
{
    std::string text;
    EnumChildWindows(box, AppendStaticText, reinterpret_cast<LPARAM>(&text));
    journal_message_box(WindowText(box), text);
    PostMessageA(box, TDM_CLICK_BUTTON, DefaultButton(box), 0);
}

// A task dialog is a dialog box whose procedure is the common controls' own. The toolkit's
// dialogs are dialog boxes too, with procedures of their own, and wait for their user.
bool IsTaskDialog(HWND box)
{
    const LONG_PTR procedure = IsWindowUnicode(box) ? GetWindowLongPtrW(box, DWLP_DLGPROC)
                                                    : GetWindowLongPtrA(box, DWLP_DLGPROC);
    HMODULE module = nullptr;
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCSTR>(procedure), &module) &&
           module == GetModuleHandleA("comctl32.dll");
}

void OnDialogBoxShown(HWND box)
{
    if (GetDlgItem(box, kMessageBoxText)) {
        journal_message_box(WindowText(box), WindowText(GetDlgItem(box, kMessageBoxText)));
        SetTimer(box, kAnswerTimer, 0, AnswerMessageBox);
    } else if (IsTaskDialog(box)) {
        AnswerTaskDialog(box);
    }
}

LRESULT CALLBACK MessageBoxHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    switch (code) {
    case HCBT_ACTIVATE:
        if (IsDialogBox(reinterpret_cast<HWND>(wParam)))
            OnDialogBoxShown(reinterpret_cast<HWND>(wParam));
        break;
    default:
        break;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

namespace msw {

void StartJournal()
{
    if (s_keyboardHook)
        return;
    HINSTANCE module = GetModuleHandleA(nullptr);
    s_keyboardHook = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardJournalProc, module, 0);
    s_mouseHook = SetWindowsHookExA(WH_MOUSE_LL, MouseJournalProc, module, 0);
}

}  // namespace msw

const std::vector<JournalEntry>& journal()
{
    msw::StartJournal();
    return s_journal;
}

void clear_journal() { s_journal.clear(); }

void journal_message_box(const std::string& caption, const std::string& text)
{
    JournalEntry entry = Entry(JournalKind::MessageBox);
    entry.caption = caption;
    entry.text = text;
    s_journal.push_back(entry);
}

void set_unattended(bool on)
{
    msw::StartJournal();
    if (on && !s_boxHook)
        s_boxHook = SetWindowsHookExA(WH_CBT, MessageBoxHookProc, nullptr, GetCurrentThreadId());
    if (!on && s_boxHook) {
        UnhookWindowsHookEx(s_boxHook);
        s_boxHook = nullptr;
    }
}

bool unattended() { return s_boxHook != nullptr; }

}  // namespace standin
