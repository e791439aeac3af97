#include "StandinTest.h"

class Focus : public StandinTest {};

TEST_F(Focus, SetFocusSendsKillAndSetFocus)
{
    HWND top = makeTop();
    HWND a = makeChild(top);
    HWND b = makeChild(top);
    EXPECT_EQ(GetForegroundWindow(), top);  // shown first: activated
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), top);
    clearRecord();
    EXPECT_EQ(SetFocus(a), top);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(only({WM_SETFOCUS, WM_KILLFOCUS}),
              (std::vector<Rec>{{top, WM_KILLFOCUS, (WPARAM)a, 0}, {a, WM_SETFOCUS, (WPARAM)top, 0},
                                {a, WM_KILLFOCUS, (WPARAM)b, 0}, {b, WM_SETFOCUS, (WPARAM)a, 0}}));
    // Keys go to the focus window.
    clearRecord();
    tap('A');
    pump();
    EXPECT_EQ(only({WM_KEYDOWN}).at(0).hwnd, b);
}

TEST_F(Focus, SetFocusFailsForDisabledAndForeignWindows)
{
    HWND top = makeTop();
    HWND a = makeChild(top);
    EnableWindow(a, FALSE);
    EXPECT_FALSE(IsWindowEnabled(a));
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(GetFocus(), top);
    HWND f = standin::create_foreign_window("Other", 0, 0, 10, 10);
    EXPECT_EQ(SetFocus(f), nullptr);
    EXPECT_EQ(SetFocus((HWND)0x77), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(Focus, DisablingTheFocusWindowTakesTheFocus)
{
    HWND top = makeTop();
    HWND a = makeChild(top);
    SetFocus(a);
    EXPECT_FALSE(EnableWindow(top, FALSE));  // was enabled
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_TRUE(EnableWindow(top, TRUE));  // was disabled
    EXPECT_EQ(only({WM_ENABLE}), (std::vector<Rec>{{top, WM_ENABLE, FALSE, 0}, {top, WM_ENABLE, TRUE, 0}}));
}

TEST_F(Focus, SetForegroundWindowActivatesAndRaises)
{
    HWND a = makeTop("A");
    HWND b = makeTop("B");  // shown while A is foreground: stays behind in activation
    EXPECT_EQ(GetForegroundWindow(), a);
    EXPECT_TRUE(SetForegroundWindow(b));
    EXPECT_EQ(GetForegroundWindow(), b);
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(GetFocus(), b);
    HWND f = standin::create_foreign_window("Other", 0, 0, 10, 10);
    EXPECT_TRUE(SetForegroundWindow(f));
    EXPECT_EQ(GetForegroundWindow(), f);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_TRUE(SetForegroundWindow(a));
    EXPECT_EQ(GetForegroundWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_FALSE(SetForegroundWindow((HWND)0x55));
}

TEST_F(Focus, AttachThreadInput)
{
    DWORD me = GetCurrentThreadId();
    SetLastError(0);
    EXPECT_FALSE(AttachThreadInput(me, me, TRUE));
    EXPECT_NE(GetLastError(), 0u);
    EXPECT_FALSE(AttachThreadInput(me, me, FALSE));
    EXPECT_TRUE(AttachThreadInput(me, standin::foreign_thread_id(), TRUE));
    EXPECT_TRUE(AttachThreadInput(me, standin::foreign_thread_id(), FALSE));
    EXPECT_FALSE(AttachThreadInput(me, 12345678, TRUE));
}

TEST_F(Focus, DestroyingTheActiveWindowActivatesTheNext)
{
    HWND a = makeTop("A");
    HWND b = makeTop("B");
    SetForegroundWindow(b);
    DestroyWindow(b);
    EXPECT_EQ(GetForegroundWindow(), a);
    EXPECT_EQ(GetFocus(), a);
}
