#include "StandinTest.h"

namespace {

struct HookCall {
    int hook;
    int code;
    WPARAM vk;
    DWORD flags;
};
std::vector<HookCall> g_calls;
LRESULT g_result1 = 0;  // what hook 1 returns instead of passing on (0: pass on)
HHOOK g_hook1 = nullptr, g_hook2 = nullptr;
bool g_unhookSelf = false;

LRESULT CALLBACK hook1(int code, WPARAM w, LPARAM l)
{
    g_calls.push_back({1, code, w, (DWORD)l});
    if (g_unhookSelf) UnhookWindowsHookEx(g_hook1);
    if (g_result1) return g_result1;
    return CallNextHookEx(g_hook1, code, w, l);
}
LRESULT CALLBACK hook2(int code, WPARAM w, LPARAM l)
{
    g_calls.push_back({2, code, w, (DWORD)l});
    return CallNextHookEx(g_hook2, code, w, l);
}

}  // namespace

class Keyboard : public StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        g_calls.clear();
        g_result1 = 0;
        g_unhookSelf = false;
        top = makeTop();
        pump();
        clearRecord();
    }
    void hookBoth()
    {
        g_hook1 = SetWindowsHookExA(WH_KEYBOARD, hook1, nullptr, GetCurrentThreadId());  // older
        g_hook2 = SetWindowsHookExA(WH_KEYBOARD, hook2, nullptr, GetCurrentThreadId());  // newer
        ASSERT_NE(g_hook1, nullptr);
        ASSERT_NE(g_hook2, nullptr);
    }
    std::vector<Rec> keys() const { return only({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP}); }
    HWND top = nullptr;
};

TEST_F(Keyboard, HooksRunNewestFirstAndPassOn)
{
    hookBoth();
    EXPECT_EQ(standin::hook_count(WH_KEYBOARD), 2);
    tap('A');
    pump();
    ASSERT_EQ(g_calls.size(), 4u);
    EXPECT_EQ(g_calls[0].hook, 2);
    EXPECT_EQ(g_calls[1].hook, 1);
    EXPECT_EQ(g_calls[0].code, HC_ACTION);
    EXPECT_EQ(g_calls[0].vk, (WPARAM)'A');
    EXPECT_EQ(keys(), (std::vector<Rec>{{top, WM_KEYDOWN, 'A', 0x001E0001}, {top, WM_KEYUP, 'A', (LPARAM)0xC01E0001}}));
}

TEST_F(Keyboard, NonZeroHookResultDiscardsTheMessage)
{
    hookBoth();
    g_result1 = 1;
    tap('B');
    pump();
    EXPECT_EQ(g_calls.size(), 4u);
    EXPECT_TRUE(keys().empty());
    EXPECT_TRUE(only({WM_CHAR}).empty());
}

TEST_F(Keyboard, UnhookingDuringTheCallIsSafe)
{
    hookBoth();
    g_unhookSelf = true;
    tap('C');
    pump();
    // Hook 1 removed itself during the first call and still passed on (to the end of the chain).
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[2].hook, 2);
    EXPECT_EQ(standin::hook_count(WH_KEYBOARD), 1);
    EXPECT_FALSE(UnhookWindowsHookEx(g_hook1));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HOOK_HANDLE);
    EXPECT_EQ(keys().size(), 2u);
}

struct LParamCase {
    const char* name;
    std::vector<std::pair<BYTE, bool>> keys;  // injected (vk, up)
    size_t index;                             // which hook call to look at
    WPARAM vk;
    DWORD flags;
};

TEST_F(Keyboard, LParamBits)
{
    const LParamCase cases[] = {
        {"press A", {{'A', false}}, 0, 'A', 0x001E0001},
        {"release A", {{'A', false}, {'A', true}}, 1, 'A', 0xC01E0001},
        {"release without a press", {{'A', true}}, 0, 'A', 0xC01E0001},
        {"auto-repeat A", {{'A', false}, {'A', false}}, 1, 'A', 0x401E0001},
        {"extended Left", {{VK_LEFT, false}}, 0, VK_LEFT, 0x014B0001},
        {"extended Delete up", {{VK_DELETE, false}, {VK_DELETE, true}}, 1, VK_DELETE, 0xC1530001},
        {"Alt press", {{VK_MENU, false}}, 0, VK_MENU, 0x20380001},
        {"Alt+E press", {{VK_MENU, false}, {'E', false}}, 1, 'E', 0x20120001},
        {"Alt+E release E", {{VK_MENU, false}, {'E', false}, {'E', true}}, 2, 'E', 0xE0120001},
        {"Alt release", {{VK_MENU, false}, {VK_MENU, true}}, 1, VK_MENU, 0xC0380001},
        {"Right Ctrl", {{VK_RCONTROL, false}}, 0, VK_CONTROL, 0x011D0001},
        {"Right Shift", {{VK_RSHIFT, false}}, 0, VK_SHIFT, 0x00360001},
        {"F10", {{VK_F10, false}}, 0, VK_F10, 0x00440001},
    };
    for (const LParamCase& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        g_calls.clear();
        g_result1 = 0;
        g_unhookSelf = false;
        g_hook1 = SetWindowsHookExA(WH_KEYBOARD, hook1, nullptr, GetCurrentThreadId());
        for (auto& k : c.keys) standin::inject_key(k.first, k.second);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        ASSERT_GT(g_calls.size(), c.index);
        EXPECT_EQ(g_calls[c.index].vk, c.vk);
        EXPECT_EQ(g_calls[c.index].flags, c.flags) << std::hex << g_calls[c.index].flags;
    }
}

TEST_F(Keyboard, AltAndF10GiveSystemKeyMessages)
{
    press(VK_MENU);
    tap('X');
    release(VK_MENU);
    tap(VK_F10);
    pump(false);
    EXPECT_EQ(keys(), (std::vector<Rec>{{top, WM_SYSKEYDOWN, VK_MENU, 0x20380001},
                                        {top, WM_SYSKEYDOWN, 'X', 0x202D0001},
                                        {top, WM_SYSKEYUP, 'X', (LPARAM)0xE02D0001},
                                        {top, WM_SYSKEYUP, VK_MENU, (LPARAM)0xC0380001},
                                        {top, WM_SYSKEYDOWN, VK_F10, 0x00440001},
                                        {top, WM_SYSKEYUP, VK_F10, (LPARAM)0xC0440001}}));
}

// Alt+F4 is the window menu's Close, whichever window has the focus: its top-level window gets
// SC_CLOSE, then WM_CLOSE, which the default processing answers by destroying it.
TEST_F(Keyboard, AltF4ClosesTheTopLevelWindowOfTheFocus)
{
    SetFocus(makeChild(top));
    tap(VK_F4);
    pump();
    EXPECT_TRUE(IsWindow(top)) << "F4 alone";
    clearRecord();
    press(VK_MENU);
    tap(VK_F4);
    release(VK_MENU);
    pump();
    EXPECT_EQ(only({WM_SYSCOMMAND, WM_CLOSE}),
              (std::vector<Rec>{{top, WM_SYSCOMMAND, SC_CLOSE, 0}, {top, WM_CLOSE, 0, 0}}));
    EXPECT_FALSE(IsWindow(top));
}

// A window that answers WM_CLOSE itself decides whether it closes.
TEST_F(Keyboard, AltF4LeavesAWindowThatKeepsItsCloseOpen)
{
    s_override = [](HWND, UINT message, WPARAM, LPARAM, bool* handled) {
        *handled = message == WM_CLOSE;
        return LRESULT(0);
    };
    press(VK_MENU);
    tap(VK_F4);
    release(VK_MENU);
    pump();
    EXPECT_EQ(only({WM_CLOSE}).size(), 1u);
    EXPECT_TRUE(IsWindow(top));
}

TEST_F(Keyboard, AutoRepeatGivesRepeatedKeyDowns)
{
    press('K');
    press('K');
    press('K');
    release('K');
    pump();
    auto k = keys();
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].message, (UINT)WM_KEYDOWN);
    EXPECT_EQ((k[0].lParam >> 30) & 1, 0);
    EXPECT_EQ(k[1].message, (UINT)WM_KEYDOWN);
    EXPECT_EQ((k[1].lParam >> 30) & 1, 1);
    EXPECT_EQ(k[2].message, (UINT)WM_KEYDOWN);
    EXPECT_EQ(k[3].message, (UINT)WM_KEYUP);
    EXPECT_EQ(only({WM_CHAR}).size(), 3u);
}

TEST_F(Keyboard, KeyStateFollowsRetrievedMessagesAsyncStateFollowsInjection)
{
    press(VK_SHIFT);
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);  // not yet retrieved
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_LSHIFT), 0);
    BYTE state[256];
    ASSERT_TRUE(GetKeyboardState(state));
    EXPECT_EQ(state[VK_SHIFT] & 0x80, 0x80);
    release(VK_SHIFT);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    pump();
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

// A hook runs before its message is retrieved, so GetKeyState there shows the state without
// this key; once the message is retrieved (or discarded by a hook) the key counts.
struct HookStateCase {
    const char* name;
    std::vector<std::pair<BYTE, bool>> keys;  // injected (vk, up); the last one is looked at
    BYTE query;                               // the key whose state is read
    bool discard;                             // the hook takes every key
    int inHook;                               // GetKeyState(query) during the last key's hook
    int after;                                // and once it is retrieved
};

// The down bit, and the toggle bit where it means something.
int StateBits(BYTE vk, SHORT state)
{
    return state & (vk == VK_CAPITAL ? 0x8001 : 0x8000);
}

BYTE g_queryKey = 0;
LRESULT g_stateHookResult = 0;
std::vector<SHORT> g_statesInHook;

LRESULT CALLBACK stateHook(int code, WPARAM w, LPARAM l)
{
    g_statesInHook.push_back(GetKeyState(g_queryKey));
    return g_stateHookResult ? g_stateHookResult : CallNextHookEx(nullptr, code, w, l);
}

TEST_F(Keyboard, HooksSeeTheKeyStateBeforeTheirKey)
{
    const int kDown = 0x8000, kUp = 0, kToggled = 1, kDownToggled = 0x8001;
    const HookStateCase cases[] = {
        {"Shift press", {{VK_SHIFT, false}}, VK_SHIFT, false, kUp, kDown},
        {"Shift release", {{VK_SHIFT, false}, {VK_SHIFT, true}}, VK_SHIFT, false, kDown, kUp},
        {"Shift auto-repeat", {{VK_SHIFT, false}, {VK_SHIFT, false}}, VK_SHIFT, false, kDown, kDown},
        {"left Shift press, as the side", {{VK_LSHIFT, false}}, VK_LSHIFT, false, kUp, kDown},
        {"right Ctrl press, as Ctrl", {{VK_RCONTROL, false}}, VK_CONTROL, false, kUp, kDown},
        {"Alt press", {{VK_MENU, false}}, VK_MENU, false, kUp, kDown},
        {"Shift for a key under it", {{VK_SHIFT, false}, {'B', false}}, VK_SHIFT, false, kDown, kDown},
        {"Caps Lock press", {{VK_CAPITAL, false}}, VK_CAPITAL, false, kUp, kDownToggled},
        {"discarded Shift press", {{VK_SHIFT, false}}, VK_SHIFT, true, kUp, kDown},
        {"discarded Caps Lock tap", {{VK_CAPITAL, false}, {VK_CAPITAL, true}}, VK_CAPITAL, true, kDownToggled, kToggled},
    };
    for (const HookStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        g_statesInHook.clear();
        g_queryKey = c.query;
        g_stateHookResult = c.discard ? 1 : 0;
        ASSERT_NE(SetWindowsHookExA(WH_KEYBOARD, stateHook, nullptr, GetCurrentThreadId()), nullptr);
        for (auto& k : c.keys) standin::inject_key(k.first, k.second);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        ASSERT_EQ(g_statesInHook.size(), c.keys.size());
        EXPECT_EQ(StateBits(c.query, g_statesInHook.back()), c.inHook);
        EXPECT_EQ(StateBits(c.query, GetKeyState(c.query)), c.after);
    }
}

TEST_F(Keyboard, PeekingWithoutRemovingRunsTheHookOnce)
{
    hookBoth();
    press('A');
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(g_calls.size(), 2u);  // hook 2 and hook 1, once
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, (UINT)WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, (WPARAM)'A');
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Keyboard, CapsLockToggles)
{
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    tap(VK_CAPITAL);
    pump();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    EXPECT_GE(GetKeyState(VK_CAPITAL), 0);
    clearRecord();
    tap('Q');
    pump();
    EXPECT_EQ(only({WM_CHAR}), (std::vector<Rec>{{top, WM_CHAR, 'Q', 0x00100001}}));
    tap(VK_CAPITAL);
    pump();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
}

TEST_F(Keyboard, SyntheticInputReachesTheHooksAndIsJournaled)
{
    hookBoth();
    keybd_event('Z', 0x2C, 0, 0);
    keybd_event('Z', 0x2C, KEYEVENTF_KEYUP, 0);
    INPUT in[2] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wVk = VK_LEFT;
    in[0].ki.wScan = 0x4B;
    in[0].ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
    in[1] = in[0];
    in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    EXPECT_EQ(SendInput(2, in, sizeof(INPUT)), 2u);
    EXPECT_EQ(SendInput(1, in, 3), 0u);
    pump();
    ASSERT_EQ(g_calls.size(), 8u);
    EXPECT_EQ(g_calls[0].flags, 0x002C0001u);
    EXPECT_EQ(g_calls[6].vk, (WPARAM)VK_LEFT);
    EXPECT_EQ(g_calls[6].flags, 0xC14B0001u);
    const auto& j = standin::journal();
    ASSERT_EQ(j.size(), 4u);
    EXPECT_EQ(j[0].kind, standin::JournalKind::Key);
    EXPECT_EQ(j[0].vk, 'Z');
    EXPECT_EQ(j[0].scan, 0x2C);
    EXPECT_EQ(j[1].flags, (DWORD)KEYEVENTF_KEYUP);
    EXPECT_EQ(j[3].vk, VK_LEFT);
    EXPECT_EQ(j[3].flags, (DWORD)(KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP));
    EXPECT_LE(j[0].ms, j[3].ms);
}

TEST_F(Keyboard, TranslateMessageMakesCharacters)
{
    struct Case {
        std::vector<BYTE> held;
        BYTE vk;
        UINT message;
        WPARAM ch;
    } cases[] = {
        {{}, 'A', WM_CHAR, 'a'},
        {{VK_SHIFT}, 'A', WM_CHAR, 'A'},
        {{}, '1', WM_CHAR, '1'},
        {{VK_SHIFT}, '1', WM_CHAR, '!'},
        {{VK_CONTROL}, 'C', WM_CHAR, 3},
        {{VK_SHIFT}, VK_OEM_2, WM_CHAR, '?'},
        {{}, VK_RETURN, WM_CHAR, '\r'},
        {{VK_CONTROL}, VK_RETURN, WM_CHAR, '\n'},
        {{}, VK_NUMPAD5, WM_CHAR, '5'},
        {{VK_MENU}, 'F', WM_SYSCHAR, 'f'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        for (BYTE h : c.held) press(h);
        tap(c.vk);
        for (BYTE h : c.held) release(h);
        s_override = [](HWND, UINT m, WPARAM, LPARAM, bool* handled) -> LRESULT {
            *handled = m == WM_SYSCHAR;  // no menu loop here
            return 0;
        };
        pump();
        auto chars = only({WM_CHAR, WM_SYSCHAR});
        ASSERT_EQ(chars.size(), 1u);
        EXPECT_EQ(chars[0].message, c.message);
        EXPECT_EQ(chars[0].wParam, c.ch);
        clearRecord();
    }
}

TEST_F(Keyboard, F1GivesWmHelpAfterTheKeyMessageAlsoWhenDiscarded)
{
    HWND view = makeChild(top, "RecChild", 0, 0, 50, 50, 42);
    SetFocus(view);
    pump();
    static std::vector<HELPINFO> infos;
    infos.clear();
    s_override = [](HWND, UINT m, WPARAM, LPARAM l, bool*) -> LRESULT {
        if (m == WM_HELP) infos.push_back(*(const HELPINFO*)l);
        return 0;
    };
    hookBoth();
    for (LRESULT hookResult : {0, 1}) {
        SCOPED_TRACE(hookResult);
        g_result1 = hookResult;
        clearRecord();
        infos.clear();
        tap(VK_F1);
        pump();
        // The focus window gets WM_HELP after the key message (one for the press, none for the
        // release); its DefWindowProcA passes it on to the top-level window. A discarded key
        // leaves out only the key message.
        std::vector<Rec> expected;
        if (!hookResult) expected.push_back({view, WM_KEYDOWN, VK_F1, 0x003B0001});
        auto help = only({WM_HELP});
        ASSERT_EQ(help.size(), 2u);
        expected.push_back({view, WM_HELP, 0, help[0].lParam});
        expected.push_back({top, WM_HELP, 0, help[0].lParam});
        EXPECT_EQ(only({WM_KEYDOWN, WM_HELP}), expected);
        ASSERT_EQ(infos.size(), 2u);
        EXPECT_EQ(infos[0].cbSize, sizeof(HELPINFO));
        EXPECT_EQ(infos[0].iContextType, HELPINFO_WINDOW);
        EXPECT_EQ(infos[0].hItemHandle, (void*)view);
        EXPECT_EQ(infos[0].iCtrlId, 42);
    }
}

TEST_F(Keyboard, WmHelpOfAChildPassesToItsParent)
{
    HWND view = makeChild(top);
    HELPINFO hi{};
    SendMessageA(view, WM_HELP, 0, (LPARAM)&hi);
    EXPECT_EQ(only({WM_HELP}), (std::vector<Rec>{{view, WM_HELP, 0, (LPARAM)&hi}, {top, WM_HELP, 0, (LPARAM)&hi}}));
}

TEST_F(Keyboard, AltKeypadEntryComposesOneCharacterAtAltsRelease)
{
    const struct {
        const char* digits;
        WPARAM ch;
    } cases[] = {
        {"0233", 0xE9},  // a leading 0: Windows-1252
        {"130", 0xE9},   // otherwise code page 437, given in Windows-1252
        {"0489", 0xE9},  // the code counts modulo 256
        {"065513", 0xE9}, // as the key macro player types the byte 0xE9
        {"176", '?'},    // a character of 437 that 1252 lacks
        {"65", 'A'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        clearRecord();
        press(VK_MENU);
        for (const char* d = c.digits; *d; ++d) tap((BYTE)(VK_NUMPAD0 + (*d - '0')));
        pump();
        EXPECT_TRUE(only({WM_CHAR, WM_SYSCHAR}).empty());  // nothing while Alt is held
        release(VK_MENU);
        pump();
        auto chars = only({WM_CHAR, WM_SYSCHAR});
        ASSERT_EQ(chars.size(), 1u);
        EXPECT_EQ(chars[0], (Rec{top, WM_CHAR, c.ch, 1}));
        EXPECT_FALSE(standin::menu_loop_active());
    }
}

TEST_F(Keyboard, ForeignForegroundWindowTakesTheKeys)
{
    hookBoth();
    HWND f = standin::create_foreign_window("Other", 0, 0, 100, 100);
    SetForegroundWindow(f);
    EXPECT_EQ(GetForegroundWindow(), f);
    tap('A');
    pump();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(keys().empty());
    SetForegroundWindow(top);
    tap('A');
    pump();
    EXPECT_EQ(g_calls.size(), 4u);
}

TEST_F(Keyboard, DisabledWindowGetsNoKeys)
{
    EnableWindow(top, FALSE);
    hookBoth();
    tap('A');
    pump();
    EXPECT_EQ(g_calls.size(), 4u);  // the hooks still see the input
    EXPECT_TRUE(keys().empty());
}

TEST_F(Keyboard, HookInstallationRules)
{
    DWORD me = GetCurrentThreadId();
    EXPECT_EQ(SetWindowsHookExA(WH_KEYBOARD_LL, hook1, nullptr, 0), nullptr);
    EXPECT_NE(GetLastError(), 0u);
    EXPECT_EQ(SetWindowsHookExA(WH_GETMESSAGE, hook1, nullptr, me), nullptr);
    EXPECT_EQ(SetWindowsHookExA(WH_KEYBOARD, hook1, nullptr, 0), nullptr);
    EXPECT_EQ(SetWindowsHookExA(WH_KEYBOARD, hook1, nullptr, standin::foreign_thread_id()), nullptr);
    EXPECT_EQ(SetWindowsHookExA(WH_KEYBOARD, nullptr, nullptr, me), nullptr);
    standin::fail_next_hook(WH_MOUSE);
    EXPECT_NE(SetWindowsHookExA(WH_KEYBOARD, hook1, nullptr, me), nullptr);
    SetLastError(0);
    EXPECT_EQ(SetWindowsHookExA(WH_MOUSE, hook1, nullptr, me), nullptr);
    EXPECT_NE(GetLastError(), 0u);
    HHOOK m = SetWindowsHookExA(WH_MOUSE, hook1, nullptr, me);
    EXPECT_NE(m, nullptr);
    EXPECT_EQ(standin::hook_count(WH_KEYBOARD), 1);
    EXPECT_EQ(standin::hook_count(WH_MOUSE), 1);
    EXPECT_TRUE(UnhookWindowsHookEx(m));
    EXPECT_EQ(standin::hook_count(WH_MOUSE), 0);
    EXPECT_EQ(CallNextHookEx(nullptr, 0, 0, 0), 0);  // outside a hook: end of chain
}
