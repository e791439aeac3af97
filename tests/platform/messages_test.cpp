#include "StandinTest.h"

#include <poll.h>

namespace {
bool readable(int fd)
{
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1;
}

int g_waits = 0;
int g_lastTimeout = 0;
void waitHook(int fd, int timeoutMs)
{
    ++g_waits;
    g_lastTimeout = timeoutMs;
    if (g_waits == 1) PostMessageA(nullptr, WM_USER + 9, 0, 0);  // "the toolkit" posts something
}

std::vector<UINT_PTR> g_timerCalls;
void CALLBACK timerProc(HWND, UINT msg, UINT_PTR id, DWORD) { g_timerCalls.push_back(id); }
}  // namespace

class Messages : public StandinTest {};

TEST_F(Messages, SendMessageIsSynchronousAndReentrant)
{
    HWND top = makeTop();
    int depth = 0;
    s_override = [&](HWND h, UINT m, WPARAM w, LPARAM, bool* handled) -> LRESULT {
        if (m != WM_USER) return 0;
        *handled = true;
        ++depth;
        LRESULT r = w == 0 ? 100 : 1 + SendMessageA(h, WM_USER, w - 1, 0);
        return r;
    };
    EXPECT_EQ(SendMessageA(top, WM_USER, 3, 0), 103);
    EXPECT_EQ(depth, 4);
}

TEST_F(Messages, PostedMessagesComeBeforeInput)
{
    HWND top = makeTop();
    pump();
    tap('A');
    PostMessageA(top, WM_USER + 1, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, (UINT)WM_USER + 1);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, (UINT)WM_KEYDOWN);
    EXPECT_EQ(msg.hwnd, top);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, (UINT)WM_KEYUP);
}

TEST_F(Messages, QuitEndsGetMessage)
{
    PostQuitMessage(3);
    MSG msg;
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, (UINT)WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(Messages, PeekWithoutRemoveKeepsTheMessage)
{
    HWND top = makeTop();
    PostMessageA(top, WM_USER, 1, 0);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, (UINT)WM_USER);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Messages, WakeFdFollowsTheQueue)
{
    int fd = standin::wake_fd();
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(readable(fd));
    EXPECT_FALSE(standin::has_pending());
    PostMessageA(nullptr, WM_USER, 0, 0);
    EXPECT_TRUE(readable(fd));
    EXPECT_TRUE(standin::has_pending());
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(readable(fd));
    standin::inject_key('A', false);
    EXPECT_TRUE(readable(fd));
    EXPECT_TRUE(standin::has_pending());
}

TEST_F(Messages, GetMessageWaitsThroughTheHook)
{
    g_waits = 0;
    standin::set_wait_hook(waitHook);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, (UINT)WM_USER + 9);
    EXPECT_EQ(g_waits, 1);
    EXPECT_EQ(g_lastTimeout, -1);
    standin::set_wait_hook(nullptr);
}

TEST_F(Messages, TimersGiveWmTimerAndCallTimerProcs)
{
    HWND top = makeTop();
    EXPECT_EQ(standin::next_timeout_ms(), -1);
    EXPECT_EQ(SetTimer(top, 7, 20, nullptr), 7u);
    int t = standin::next_timeout_ms();
    EXPECT_GT(t, 0);
    EXPECT_LE(t, 20);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));  // blocks on poll() until the timer is due
    EXPECT_EQ(msg.message, (UINT)WM_TIMER);
    EXPECT_EQ(msg.hwnd, top);
    EXPECT_EQ(msg.wParam, 7u);
    clearRecord();
    DispatchMessageA(&msg);
    EXPECT_EQ(only({WM_TIMER}).size(), 1u);
    EXPECT_TRUE(KillTimer(top, 7));
    EXPECT_FALSE(KillTimer(top, 7));
    EXPECT_EQ(standin::next_timeout_ms(), -1);

    g_timerCalls.clear();
    UINT_PTR id = SetTimer(nullptr, 0, 10, (void*)timerProc);
    EXPECT_NE(id, 0u);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, (UINT)WM_TIMER);
    DispatchMessageA(&msg);
    EXPECT_EQ(g_timerCalls, (std::vector<UINT_PTR>{id}));
    KillTimer(nullptr, id);
}

TEST_F(Messages, DestroyedWindowsLoseTheirMessagesAndTimers)
{
    HWND top = makeTop();
    PostMessageA(top, WM_USER, 0, 0);
    SetTimer(top, 1, 10, nullptr);
    DestroyWindow(top);
    EXPECT_EQ(standin::next_timeout_ms(), -1);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}
