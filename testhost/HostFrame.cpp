#include "testhost/HostFrame.h"

#include "platform/standin.h"
#include "testhost/HostPainter.h"
#include "testhost/MessagePump.h"

namespace {

const char kFrameClass[] = "TestHostFrame";
const char kToolbarClass[] = "TestHostToolbar";
const char kStatusBarClass[] = "TestHostStatusBar";
const char kSecondClass[] = "TestHostSecondFrame";

bool IsKeyMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

bool IsButtonMessage(UINT message)
{
    return message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK;
}

ATOM Register(const char* name, WNDPROC procedure, UINT style)
{
    WNDCLASSA windowClass = {};
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = name;
    return RegisterClassA(&windowClass);
}

}  // namespace

HostFrame* HostFrame::s_frame = nullptr;

HostFrame::HostFrame(const HostOptions& options, HostMenu* menu, HostLog* log)
    : m_options(options), m_menu(menu), m_log(log)
{
    s_frame = this;
}

HostFrame::~HostFrame()
{
    s_frame = nullptr;
}

bool HostFrame::RegisterClasses()
{
    return Register(kFrameClass, MainProc, 0) && Register(kToolbarClass, ChildProc, 0) &&
           Register(kStatusBarClass, ChildProc, 0) &&
           Register(m_options.m_viewClass.c_str(), ChildProc, CS_DBLCLKS) &&
           Register(kSecondClass, DefWindowProcA, 0);
}

bool HostFrame::Create()
{
    if (!RegisterClasses())
        return false;
    // Windows made later lie higher in the Z order: the second window goes first to stay below.
    if (m_options.m_secondHostWindow)
        CreateSecondWindow();
    // The geometry places the client area; where the system draws a frame, caption and menu
    // bar, the window is that much larger.
    RECT frame = {kMainX, kMainY, kMainX + kMainWidth, kMainY + kMainHeight + kStatusBarHeight};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, m_menu->Bar() != nullptr, 0);
    m_main = CreateWindowExA(0, kFrameClass, m_options.m_title.c_str(), WS_OVERLAPPEDWINDOW, frame.left, frame.top,
                             frame.right - frame.left, frame.bottom - frame.top, nullptr, m_menu->Bar(),
                             nullptr, nullptr);
    if (!m_main)
        return false;
    CreateChildren();
    ShowWindow(m_main, SW_SHOW);
    SetForegroundWindow(m_main);
    SetFocus(m_main);
    if (m_options.m_foreignHostWindow)
        m_foreign = standin::create_foreign_window("Foreign - SketchUp", 1130, 80, 140, 140);
    return true;
}

void HostFrame::CreateSecondWindow()
{
    m_second = CreateWindowExA(0, kSecondClass, "Second - SketchUp", WS_OVERLAPPEDWINDOW, kMainX + 60,
                               kMainY + 60, 640, 480, nullptr, nullptr, nullptr, nullptr);
    CreateWindowExA(0, m_options.m_viewClass.c_str(), "", WS_CHILD | WS_VISIBLE, 0, 0, 640, 400, m_second,
                    nullptr, nullptr, nullptr);
    ShowWindow(m_second, SW_SHOW);
}

void HostFrame::CreateChildren()
{
    RECT client = {};
    GetClientRect(m_main, &client);
    int width = client.right - client.left, height = client.bottom - client.top;
    m_toolbar = CreateWindowExA(0, kToolbarClass, "", WS_CHILD | WS_VISIBLE, 0, 0, width, kToolbarHeight,
                                m_main, nullptr, nullptr, nullptr);
    int viewBottom = height - kStatusBarHeight;
    if (!m_options.m_noView)
        m_view = CreateWindowExA(0, m_options.m_viewClass.c_str(), "", WS_CHILD | WS_VISIBLE, 0, kToolbarHeight,
                                 width, viewBottom - kToolbarHeight, m_main, nullptr, nullptr, nullptr);
    m_statusBar = CreateWindowExA(0, kStatusBarClass, "", WS_CHILD | WS_VISIBLE, 0, viewBottom, width,
                                  kStatusBarHeight, m_main, nullptr, nullptr, nullptr);
}

void HostFrame::SetStatusText(const std::string& text)
{
    if (!m_statusBar)
        return;
    SetWindowTextA(m_statusBar, text.c_str());
    InvalidateRect(m_statusBar, nullptr, TRUE);
}

std::string HostFrame::StatusText() const
{
    if (!m_statusBar)
        return std::string();
    std::string text(static_cast<size_t>(GetWindowTextLengthA(m_statusBar)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(m_statusBar, &text[0], static_cast<int>(text.size()))));
    return text;
}

void HostFrame::RefreshToolbar()
{
    if (m_toolbar)
        InvalidateRect(m_toolbar, nullptr, TRUE);
}

HWND HostFrame::OtherApplication()
{
    if (!m_otherApplication)
        m_otherApplication = standin::create_foreign_window("Notes - Other Application", 1130, 880, 140, 120);
    return m_otherApplication;
}

// The windows outlive the frame object (the process ends without destroying them): a message
// that comes after it is gone gets the default handling.
LRESULT CALLBACK HostFrame::MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HostFrame* frame = s_frame;
    if (!frame)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_SETFOCUS:
        frame->OnSetFocus();
        return 0;
    case WM_COMMAND:
        return frame->OnCommand(wParam, lParam);
    case WM_HELP:
        return frame->OnHelp();
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        frame->OnDestroy();
        return 0;
    case WM_ENTERIDLE:
        if (wParam == MSGF_MENU)
            MessagePump::OnModalIdle();
        return 0;
    case WM_SYSCOMMAND:
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_UNINITMENUPOPUP:
    case WM_MENUSELECT:
    case WM_MENUCHAR:
        frame->RecordMenuMessage(message, wParam, lParam);
        break;
    default:
        frame->RecordInput(window, message, wParam, lParam);
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A system command that reaches a child (Alt+letter typed into the view, which some systems
// send to the window with the focus) is the frame's: its menu bar and its window menu.
LRESULT CALLBACK HostFrame::ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        return SendMessageA(GetAncestor(window, GA_ROOT), message, wParam, lParam);
    case WM_PAINT:
        if (s_frame)
            return s_frame->OnPaint(window, message, wParam, lParam);
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        if (s_frame)
            s_frame->RecordInput(window, message, wParam, lParam);
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The application's frame hands the focus on to its view, so keys typed into the frame reach
// the drawing.
void HostFrame::OnSetFocus()
{
    if (m_view)
        SetFocus(m_view);
}

// The second window's view keeps the default painting.
LRESULT HostFrame::OnPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window == m_toolbar)
        HostPainter::PaintToolbar(window, *m_menu);
    else if (window == m_view)
        HostPainter::PaintView(window);
    else if (window == m_statusBar)
        HostPainter::PaintStatusBar(window, StatusText());
    else
        return DefWindowProcA(window, message, wParam, lParam);
    return 0;
}

LRESULT HostFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    m_log->m_commandMessages.push_back({WM_COMMAND, wParam, lParam});
    m_log->m_menuMessages.push_back({WM_COMMAND, wParam, lParam});
    UINT id = LOWORD(wParam);
    if (lParam == 0 && m_menu->IsCommand(id))
        RunCommand(id);
    return 0;
}

// As the application's framework does, a command whose menu entry is grayed or disabled is
// not run even when a WM_COMMAND for it arrives; one no longer in the menu still runs.
void HostFrame::RunCommand(UINT id)
{
    UINT state = m_menu->Bar() ? GetMenuState(m_menu->Bar(), id, MF_BYCOMMAND) : static_cast<UINT>(-1);
    if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)))
        return;
    HostMenu::Path path = m_menu->PathOf(id);
    m_log->m_commandIds.push_back(id);
    m_log->m_commandPaths.push_back(HostMenu::Joined(path));
    unsigned flags = m_menu->FlagsOf(id);
    if ((flags & MenuTree::kUndoable) && !path.empty())
        m_menu->RecordUndo(path.back());
    if (flags & MenuTree::kExit)
        PostMessageA(m_main, WM_CLOSE, 0, 0);
    m_menu->RunAction(id);
}

LRESULT HostFrame::OnHelp()
{
    ++m_log->m_helpShown;
    return TRUE;
}

void HostFrame::OnDestroy()
{
    m_main = m_toolbar = m_view = m_statusBar = nullptr;
    PostQuitMessage(0);
}

void HostFrame::RecordMenuMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_log->m_menuMessages.push_back({message, wParam, lParam});
}

void HostFrame::RecordInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsKeyMessage(message)) {
        m_log->m_keys.push_back({message, wParam, lParam});
    } else if (message == WM_CHAR || message == WM_SYSCHAR) {
        m_log->m_chars.push_back({message, wParam, lParam});
        if (message == WM_CHAR && window == m_view)
            m_log->m_viewText += static_cast<char>(wParam);
    } else if (IsButtonMessage(message)) {
        m_log->m_buttons.push_back({message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    }
}
