#include "StandinTest.h"

namespace {
struct MouseCall {
    WPARAM message;
    MOUSEHOOKSTRUCT data;
};
std::vector<MouseCall> g_mouse;
LRESULT g_mouseResult = 0;
LRESULT CALLBACK mouseHook(int code, WPARAM w, LPARAM l)
{
    g_mouse.push_back({w, *(MOUSEHOOKSTRUCT*)l});
    if (g_mouseResult) return g_mouseResult;
    return CallNextHookEx(nullptr, code, w, l);
}
}  // namespace

class Mouse : public StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        g_mouse.clear();
        g_mouseResult = 0;
        top = makeTop("Main - SketchUp", 100, 100, 400, 300);
        view = makeChild(top, "RecDbl", 50, 40, 200, 150);
        plain = makeChild(top, "RecChild", 300, 40, 50, 50);
        pump();
        clearRecord();
    }
    std::vector<Rec> buttons() const
    {
        return only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                     WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK});
    }
    // A left click at the view's (10, 10) while another top-level window is active; gives that
    // window.
    HWND clickViewWhileAnotherIsActive()
    {
        HWND other = makeTop("Other", 600, 100, 100, 100);
        SetForegroundWindow(other);
        pump();
        clearRecord();
        standin::inject_mouse_move(160, 150);
        standin::inject_mouse_button(0, false);
        standin::inject_mouse_button(0, true);
        pump();
        return other;
    }
    HWND top = nullptr, view = nullptr, plain = nullptr;
};

TEST_F(Mouse, HardwareClicksReachTheDeepestWindowAndTheHook)
{
    ASSERT_NE(SetWindowsHookExA(WH_MOUSE, mouseHook, nullptr, GetCurrentThreadId()), nullptr);
    standin::inject_mouse_move(160, 150);  // view client (10, 10)
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 160);
    standin::inject_mouse_button(0, false);
    standin::inject_mouse_button(0, true);
    pump();
    EXPECT_EQ(buttons(), (std::vector<Rec>{{view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)},
                                           {view, WM_LBUTTONUP, 0, MAKELPARAM(10, 10)}}));
    ASSERT_EQ(g_mouse.size(), 3u);  // move, down, up
    EXPECT_EQ(g_mouse[0].message, (WPARAM)WM_MOUSEMOVE);
    EXPECT_EQ(g_mouse[1].message, (WPARAM)WM_LBUTTONDOWN);
    EXPECT_EQ(g_mouse[1].data.pt.x, 160);  // screen coordinates
    EXPECT_EQ(g_mouse[1].data.pt.y, 150);
    EXPECT_EQ(g_mouse[1].data.hwnd, view);
    EXPECT_EQ(g_mouse[1].data.wHitTestCode, (UINT)HTCLIENT);
    POINT q = g_mouse[1].data.pt;
    ScreenToClient(view, &q);
    EXPECT_EQ(q.x, 10);
    EXPECT_EQ(q.y, 10);
}

TEST_F(Mouse, SendInputClicksAtTheCursorAndIsJournaled)
{
    SetCursorPos(110, 110);  // the top-level window's own area
    INPUT in[2] = {};
    in[0].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    in[1].type = INPUT_MOUSE;
    in[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    EXPECT_EQ(SendInput(2, in, sizeof(INPUT)), 2u);
    pump();
    EXPECT_EQ(buttons(), (std::vector<Rec>{{top, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10)},
                                           {top, WM_RBUTTONUP, 0, MAKELPARAM(10, 10)}}));
    const auto& j = standin::journal();
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].kind, standin::JournalKind::Mouse);
    EXPECT_EQ(j[0].flags, (DWORD)MOUSEEVENTF_RIGHTDOWN);
    EXPECT_EQ(j[1].flags, (DWORD)MOUSEEVENTF_RIGHTUP);
    // A relative move then a middle click.
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_MIDDLEDOWN;
    in[0].mi.dx = 50;
    in[0].mi.dy = 40;
    SendInput(1, in, sizeof(INPUT));
    pump();
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 160);
    EXPECT_EQ(p.y, 150);
    EXPECT_EQ(buttons().back(), (Rec{view, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(10, 10)}));
    EXPECT_EQ(standin::journal().back().dx, 50);
}

TEST_F(Mouse, HookResultDiscardsAndKeyStateWord)
{
    ASSERT_NE(SetWindowsHookExA(WH_MOUSE, mouseHook, nullptr, GetCurrentThreadId()), nullptr);
    standin::inject_mouse_move(160, 150);
    g_mouseResult = 1;
    standin::inject_mouse_button(0, false);
    standin::inject_mouse_button(0, true);
    pump();
    EXPECT_TRUE(buttons().empty());
    g_mouseResult = 0;
    press(VK_SHIFT);
    press(VK_CONTROL);
    standin::inject_mouse_button(0, false);
    pump();
    EXPECT_EQ(buttons().back().wParam, (WPARAM)(MK_LBUTTON | MK_SHIFT | MK_CONTROL));
}

// A press in an inactive window sends WM_MOUSEACTIVATE, which DefWindowProc passes to the parent
// and answers with MA_ACTIVATE; the top-level window is activated (WA_CLICKACTIVE) before the
// button message is posted, so the hook already sees it active ("About Mouse Input", Window
// Activation; WM_MOUSEACTIVATE).
TEST_F(Mouse, APressInAnInactiveWindowActivatesItBeforeTheButtonMessage)
{
    static HWND s_activeAtHook;
    s_activeAtHook = nullptr;
    ASSERT_NE(SetWindowsHookExA(WH_MOUSE, [](int code, WPARAM w, LPARAM l) -> LRESULT {
                  if (w == WM_LBUTTONDOWN) s_activeAtHook = GetActiveWindow();
                  return CallNextHookEx(nullptr, code, w, l);
              }, nullptr, GetCurrentThreadId()), nullptr);
    HWND other = clickViewWhileAnotherIsActive();
    const LPARAM hit = MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN);
    EXPECT_EQ(only({WM_MOUSEACTIVATE}), (std::vector<Rec>{{view, WM_MOUSEACTIVATE, (WPARAM)top, hit},
                                                          {top, WM_MOUSEACTIVATE, (WPARAM)top, hit}}));
    EXPECT_EQ(only({WM_ACTIVATE}), (std::vector<Rec>{{other, WM_ACTIVATE, WA_INACTIVE, (LPARAM)top},
                                                     {top, WM_ACTIVATE, WA_CLICKACTIVE, (LPARAM)other}}));
    EXPECT_EQ(GetForegroundWindow(), top);
    EXPECT_EQ(s_activeAtHook, top);
    EXPECT_EQ(buttons(), (std::vector<Rec>{{view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)},
                                           {view, WM_LBUTTONUP, 0, MAKELPARAM(10, 10)}}));
    clearRecord();
    standin::inject_mouse_button(0, false);
    pump();
    EXPECT_TRUE(only({WM_MOUSEACTIVATE}).empty());  // the window is active now
}

// The answer decides: MA_NOACTIVATEANDEAT leaves the other window active and drops the press.
TEST_F(Mouse, TheMouseActivateAnswerCanKeepTheWindowInactiveAndEatThePress)
{
    s_override = [this](HWND hwnd, UINT message, WPARAM, LPARAM, bool* handled) -> LRESULT {
        *handled = hwnd == view && message == WM_MOUSEACTIVATE;
        return MA_NOACTIVATEANDEAT;
    };
    HWND other = clickViewWhileAnotherIsActive();
    EXPECT_EQ(GetForegroundWindow(), other);
    EXPECT_EQ(buttons(), (std::vector<Rec>{{view, WM_LBUTTONUP, 0, MAKELPARAM(10, 10)}}));
}

TEST_F(Mouse, DoubleClicksOnlyForClassesThatAskForThem)
{
    for (HWND target : {view, plain}) {
        clearRecord();
        POINT o{0, 0};
        ClientToScreen(target, &o);
        standin::inject_mouse_move(o.x + 5, o.y + 5);
        for (int i = 0; i < 2; ++i) {
            standin::inject_mouse_button(0, false);
            standin::inject_mouse_button(0, true);
        }
        pump();
        auto b = buttons();
        ASSERT_EQ(b.size(), 4u);
        EXPECT_EQ(b[2].message, (UINT)(target == view ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN));
    }
}

TEST_F(Mouse, DisabledAndForeignWindowsGetNoClicks)
{
    ASSERT_NE(SetWindowsHookExA(WH_MOUSE, mouseHook, nullptr, GetCurrentThreadId()), nullptr);
    EnableWindow(view, FALSE);
    standin::inject_mouse_move(160, 150);
    standin::inject_mouse_button(0, false);
    pump();
    EXPECT_EQ(buttons(), (std::vector<Rec>{{top, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 50)}}));
    standin::inject_mouse_button(0, true);
    EnableWindow(top, FALSE);
    clearRecord();
    standin::inject_mouse_button(0, false);
    pump();
    EXPECT_TRUE(buttons().empty());
    EnableWindow(top, TRUE);
    standin::create_foreign_window("Other", 150, 140, 100, 100);
    g_mouse.clear();
    standin::inject_mouse_button(0, true);
    standin::inject_mouse_button(0, false);
    pump();
    EXPECT_TRUE(g_mouse.empty());
    EXPECT_TRUE(buttons().empty());
}
