#include "StandinTest.h"

#include <cstring>

namespace {

std::vector<HWND> g_seen;
BOOL CALLBACK collect(HWND h, LPARAM) { g_seen.push_back(h); return TRUE; }
BOOL CALLBACK stopAtSecond(HWND h, LPARAM) { g_seen.push_back(h); return g_seen.size() < 2; }

WNDPROC g_previous = nullptr;
std::vector<UINT> g_subclassed;
LRESULT CALLBACK subclassProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    g_subclassed.push_back(m);
    return CallWindowProcA(g_previous, h, m, w, l);
}

}  // namespace

class Windows : public StandinTest {};

TEST_F(Windows, EnumWindowsGivesTopOfZOrderFirstWithOtherProcesses)
{
    HWND a = makeTop("A");
    HWND b = makeTop("B");
    HWND f = standin::create_foreign_window("Other - SketchUp", 0, 0, 50, 50);
    HWND c = makeTop("C", 0, 0, 10, 10, false);  // hidden windows are enumerated too
    g_seen.clear();
    EXPECT_TRUE(EnumWindows(collect, 0));
    EXPECT_EQ(g_seen, (std::vector<HWND>{c, f, b, a}));

    SetForegroundWindow(a);
    g_seen.clear();
    EnumWindows(collect, 0);
    EXPECT_EQ(g_seen, (std::vector<HWND>{a, c, f, b}));

    g_seen.clear();
    EXPECT_FALSE(EnumWindows(stopAtSecond, 0));
    EXPECT_EQ(g_seen.size(), 2u);
}

TEST_F(Windows, EnumChildWindowsVisitsEveryDescendant)
{
    HWND top = makeTop();
    HWND c1 = makeChild(top);
    HWND c2 = makeChild(top);
    HWND g1 = makeChild(c1);
    HWND gg = makeChild(g1);
    g_seen.clear();
    EnumChildWindows(top, collect, 0);
    ASSERT_EQ(g_seen.size(), 4u);
    for (HWND h : {c1, c2, g1, gg}) EXPECT_NE(std::find(g_seen.begin(), g_seen.end(), h), g_seen.end());
    // Children do not appear in EnumWindows.
    g_seen.clear();
    EnumWindows(collect, 0);
    EXPECT_EQ(g_seen, (std::vector<HWND>{top}));
}

TEST_F(Windows, ClassNameIsCutToTheBuffer)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "Afx:400000:8:AfxFrameOrView90";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND top = makeTop();
    HWND view = CreateWindowExA(0, "Afx:400000:8:AfxFrameOrView90", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(view, nullptr);
    char buf[20];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(GetClassNameA(view, buf, 20), 19);
    EXPECT_STREQ(buf, "Afx:400000:8:AfxFra");
    char big[64];
    EXPECT_EQ(GetClassNameA(view, big, 64), 29);
    EXPECT_STREQ(big, "Afx:400000:8:AfxFrameOrView90");
    EXPECT_EQ(GetClassNameA((HWND)0x1234, big, 64), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(Windows, TextLengthTextAndOwner)
{
    HWND top = makeTop("Untitled - SketchUp");
    EXPECT_EQ(GetWindowTextLengthA(top), 19);
    char buf[21];
    EXPECT_EQ(GetWindowTextA(top, buf, 20), 19);
    EXPECT_STREQ(buf, "Untitled - SketchUp");
    char small[5];
    EXPECT_EQ(GetWindowTextA(top, small, 5), 4);
    EXPECT_STREQ(small, "Unti");
    EXPECT_TRUE(SetWindowTextA(top, "x"));
    EXPECT_EQ(GetWindowTextLengthA(top), 1);

    DWORD pid = 0;
    EXPECT_EQ(GetWindowThreadProcessId(top, &pid), GetCurrentThreadId());
    EXPECT_EQ(pid, GetCurrentProcessId());
    HWND f = standin::create_foreign_window("Other", 0, 0, 10, 10);
    EXPECT_EQ(GetWindowThreadProcessId(f, &pid), standin::foreign_thread_id());
    EXPECT_EQ(pid, standin::foreign_process_id());
    EXPECT_NE(pid, GetCurrentProcessId());
    EXPECT_EQ(GetWindowTextLengthA(f), 5);
    EXPECT_EQ(GetWindowThreadProcessId((HWND)0x99, &pid), 0u);
}

TEST_F(Windows, SubclassingReturnsThePreviousProcedureAndRestores)
{
    HWND top = makeTop();
    g_subclassed.clear();
    g_previous = (WNDPROC)SetWindowLongPtrA(top, GWLP_WNDPROC, (LONG_PTR)subclassProc);
    EXPECT_EQ(g_previous, (WNDPROC)RecProc);
    EXPECT_EQ((WNDPROC)GetWindowLongPtrA(top, GWLP_WNDPROC), (WNDPROC)subclassProc);
    clearRecord();
    SendMessageA(top, WM_USER + 5, 1, 2);
    EXPECT_EQ(g_subclassed, (std::vector<UINT>{WM_USER + 5}));
    EXPECT_EQ(only({WM_USER + 5}), (std::vector<Rec>{{top, WM_USER + 5, 1, 2}}));  // reached through CallWindowProcA
    EXPECT_EQ((WNDPROC)SetWindowLongPtrA(top, GWLP_WNDPROC, (LONG_PTR)g_previous), (WNDPROC)subclassProc);
    SendMessageA(top, WM_USER + 6, 0, 0);
    EXPECT_EQ(g_subclassed.size(), 1u);
    EXPECT_EQ(only({WM_USER + 6}).size(), 1u);
}

TEST_F(Windows, InvalidHandlesAreDetected)
{
    HWND top = makeTop();
    EXPECT_TRUE(IsWindow(top));
    EXPECT_TRUE(DestroyWindow(top));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(nullptr));
    SetLastError(0);
    EXPECT_EQ(SendMessageA(top, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_FALSE(PostMessageA(top, WM_USER, 0, 0));
    EXPECT_EQ(SetWindowLongPtrA(top, GWLP_WNDPROC, 0), 0);
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    // Handles are never reused, also across reset().
    HWND again = makeTop();
    EXPECT_NE(again, top);
    standin::reset();
    EXPECT_FALSE(IsWindow(again));
}

TEST_F(Windows, CreateAndDestroyMessages)
{
    HWND top = makeTop("t", 0, 0, 10, 10, false);
    HWND child = makeChild(top);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetAncestor(child, GA_ROOT), top);
    EXPECT_EQ(GetAncestor(top, GA_PARENT), GetDesktopWindow());
    EXPECT_TRUE(IsChild(top, child));
    clearRecord();
    DestroyWindow(top);
    EXPECT_EQ(only({WM_DESTROY, WM_NCDESTROY}),
              (std::vector<Rec>{{top, WM_DESTROY, 0, 0}, {child, WM_DESTROY, 0, 0}, {child, WM_NCDESTROY, 0, 0},
                                {top, WM_NCDESTROY, 0, 0}}));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_CANNOT_FIND_WND_CLASS);
}

TEST_F(Windows, AWindowThatDestroysItselfWhileLosingTheFocusIsDestroyedOnce)
{
    HWND top = makeTop();
    HWND child = makeChild(top);
    SetFocus(child);
    s_override = [](HWND h, UINT m, WPARAM, LPARAM, bool*) -> LRESULT {
        if (m == WM_KILLFOCUS) DestroyWindow(h);
        return 0;
    };
    clearRecord();
    EXPECT_TRUE(DestroyWindow(child));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(only({WM_NCDESTROY}), (std::vector<Rec>{{child, WM_NCDESTROY, 0, 0}}));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_TRUE(IsWindow(top));
}

TEST_F(Windows, GeometryAndWindowFromPoint)
{
    HWND top = makeTop("t", 100, 50, 400, 300);
    HWND view = makeChild(top, "RecChild", 20, 30, 200, 100);
    RECT r;
    GetWindowRect(view, &r);
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.top, 80);
    EXPECT_EQ(r.right, 320);
    EXPECT_EQ(r.bottom, 180);
    GetClientRect(view, &r);
    EXPECT_EQ(r.right, 200);
    EXPECT_EQ(r.bottom, 100);
    POINT p{130, 90};
    EXPECT_TRUE(ScreenToClient(view, &p));
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 10);
    EXPECT_TRUE(ClientToScreen(view, &p));
    EXPECT_EQ(p.x, 130);
    EXPECT_EQ(WindowFromPoint(POINT{130, 90}), view);
    EXPECT_EQ(WindowFromPoint(POINT{105, 55}), top);
    EXPECT_EQ(WindowFromPoint(POINT{5, 5}), nullptr);
    EnableWindow(view, FALSE);
    EXPECT_EQ(WindowFromPoint(POINT{130, 90}), top);  // a disabled child is passed over
    HWND f = standin::create_foreign_window("Other", 0, 0, 1000, 1000);
    EXPECT_EQ(WindowFromPoint(POINT{130, 90}), f);
}

TEST_F(Windows, RedrawFlagAndClose)
{
    HWND top = makeTop();
    EXPECT_TRUE(standin::redraw_enabled(top));
    SendMessageA(top, WM_SETREDRAW, FALSE, 0);
    EXPECT_FALSE(standin::redraw_enabled(top));
    SendMessageA(top, WM_SETREDRAW, TRUE, 0);
    EXPECT_TRUE(standin::redraw_enabled(top));
    SendMessageA(top, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(standin::redraw_enabled(top));
}

TEST_F(Windows, WindowLongsAndExtraBytes)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "Extra";
    wc.cbWndExtra = 16;
    ASSERT_NE(RegisterClassA(&wc), 0);
    EXPECT_EQ(RegisterClassA(&wc), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_CLASS_ALREADY_EXISTS);
    HWND w = CreateWindowExA(0, "extra", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SetWindowLongPtrA(w, 8, 77), 0);
    EXPECT_EQ(GetWindowLongPtrA(w, 8), 77);
    EXPECT_EQ(GetWindowLongPtrA(w, 12), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_INDEX);
    SetWindowLongPtrA(w, GWLP_USERDATA, 5);
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), 5);
    WNDCLASSA info{};
    EXPECT_TRUE(GetClassInfoA(nullptr, "EXTRA", &info));
    EXPECT_EQ(info.cbWndExtra, 16);
}

// AdjustWindowRectEx "calculates the required size of the window rectangle, based on the desired
// size of the client rectangle": a window made with its result has that client area on screen.
TEST_F(Windows, AdjustWindowRectExGivesTheWindowOfTheWantedClientArea)
{
    const RECT wanted = {100, 80, 1124, 848};
    RECT outer = wanted;
    ASSERT_TRUE(AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, TRUE, 0));
    HWND w = makeTop("Main - SketchUp", outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    RECT client = {};
    ASSERT_TRUE(GetClientRect(w, &client));
    POINT origin = {0, 0};
    ASSERT_TRUE(ClientToScreen(w, &origin));
    EXPECT_EQ((std::vector<LONG>{wanted.left, wanted.top, wanted.right - wanted.left, wanted.bottom - wanted.top}),
              (std::vector<LONG>{origin.x, origin.y, client.right, client.bottom}));
    EXPECT_FALSE(AdjustWindowRectEx(nullptr, WS_OVERLAPPEDWINDOW, TRUE, 0));
}
