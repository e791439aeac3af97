#include "HostMenu.h"
#include "StandinTest.h"

namespace {
LRESULT g_hookResult = 0;
std::vector<WPARAM> g_hookKeys;
LRESULT CALLBACK keyHook(int code, WPARAM w, LPARAM l)
{
    if (!(l & 0x80000000)) g_hookKeys.push_back(w);
    if (g_hookResult && w == VK_ESCAPE) return g_hookResult;
    return CallNextHookEx(nullptr, code, w, l);
}
const LPARAM kHilitePopup = MF_POPUP | MF_HILITE;
}  // namespace

class MenuLoopTest : public StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        menu = new HostMenu();
        top = makeTop();
        SetMenu(top, menu->bar);
        pump();
        clearRecord();
        g_hookResult = 0;
        g_hookKeys.clear();
    }
    void TearDown() override
    {
        delete menu;
        StandinTest::TearDown();
    }
    std::vector<Rec> seq() const
    {
        return only({WM_SYSCOMMAND, WM_ENTERMENULOOP, WM_INITMENU, WM_MENUSELECT, WM_INITMENUPOPUP,
                     WM_UNINITMENUPOPUP, WM_EXITMENULOOP, WM_MENUCHAR, WM_COMMAND});
    }
    void altE()
    {
        press(VK_MENU);
        tap('E');
        release(VK_MENU);
        pump();
    }
    Rec r(UINT m, WPARAM w = 0, LPARAM l = 0) const { return Rec{top, m, w, l}; }
    Rec sel(WPARAM item, UINT flags, HMENU m) const { return r(WM_MENUSELECT, MAKEWPARAM(item, flags), (LPARAM)m); }
    Rec closed() const { return r(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0); }
    std::vector<Rec> enterEdit() const
    {
        return {r(WM_SYSCOMMAND, SC_KEYMENU, 'e'),
                r(WM_ENTERMENULOOP),
                r(WM_INITMENU, (WPARAM)menu->bar),
                sel(1, kHilitePopup, menu->bar),
                r(WM_INITMENUPOPUP, (WPARAM)menu->edit, MAKELPARAM(1, 0)),
                sel(200, MF_HILITE | MF_GRAYED, menu->edit)};
    }
    static std::vector<Rec> cat(std::vector<Rec> a, const std::vector<Rec>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    HostMenu* menu = nullptr;
    HWND top = nullptr;
};

TEST_F(MenuLoopTest, AltMnemonicOpensThePopup)
{
    altE();
    EXPECT_EQ(seq(), enterEdit());
    EXPECT_TRUE(standin::menu_loop_active());
    EXPECT_EQ(standin::menu_loop_open_popup(), menu->edit);
    // The keys of the loop do not reach the window.
    EXPECT_TRUE(only({WM_KEYUP, WM_SYSKEYUP}).empty());
}

TEST_F(MenuLoopTest, UpThenRightOpensTheLastEntrysSubmenu)
{
    altE();
    tap(VK_UP);
    tap(VK_RIGHT);
    pump();
    EXPECT_EQ(seq(), cat(enterEdit(), {sel(5, kHilitePopup, menu->edit),
                                       r(WM_INITMENUPOPUP, (WPARAM)menu->component, MAKELPARAM(5, 0)),
                                       sel(210, MF_HILITE, menu->component)}));
    EXPECT_EQ(standin::menu_loop_open_popup(), menu->component);
    // Left closes the submenu, Right on a command moves to the next menu.
    clearRecord();
    tap(VK_LEFT);
    pump();
    EXPECT_EQ(seq(), (std::vector<Rec>{r(WM_UNINITMENUPOPUP, (WPARAM)menu->component), sel(5, kHilitePopup, menu->edit)}));
    clearRecord();
    tap(VK_DOWN);  // wraps to Undo
    tap(VK_RIGHT);
    pump();
    EXPECT_EQ(seq(), (std::vector<Rec>{sel(200, MF_HILITE | MF_GRAYED, menu->edit),
                                       r(WM_UNINITMENUPOPUP, (WPARAM)menu->edit), sel(2, kHilitePopup, menu->bar),
                                       r(WM_INITMENUPOPUP, (WPARAM)menu->view, MAKELPARAM(2, 0)),
                                       sel(300, MF_HILITE, menu->view)}));
}

TEST_F(MenuLoopTest, EnterOnACommandLeavesAndPostsWmCommand)
{
    altE();
    tap(VK_DOWN);  // over the separator to Copy
    tap(VK_RETURN);
    // WM_COMMAND is posted: the loop retrieves it, after the menu loop's messages were sent.
    bool retrieved = false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_COMMAND) {
            EXPECT_EQ(msg.hwnd, top);
            EXPECT_FALSE(only({WM_EXITMENULOOP}).empty());
            retrieved = true;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    EXPECT_TRUE(retrieved);
    EXPECT_EQ(seq(), cat(enterEdit(), {sel(201, MF_HILITE, menu->edit), r(WM_UNINITMENUPOPUP, (WPARAM)menu->edit),
                                       closed(), r(WM_EXITMENULOOP), r(WM_COMMAND, 201, 0)}));
    EXPECT_FALSE(standin::menu_loop_active());
}

TEST_F(MenuLoopTest, EnterOnAGrayedOrDisabledCommandDoesNothing)
{
    const struct {
        const char* name;
        int downs;  // from the first item, Undo Step
        UINT id;
        UINT state;
    } cases[] = {{"grayed", 0, 200, MF_GRAYED}, {"disabled", 3, 203, MF_DISABLED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearRecord();
        altE();
        for (int i = 0; i < c.downs; ++i) tap(VK_DOWN);
        pump();
        ASSERT_EQ(seq().back(), sel(c.id, MF_HILITE | c.state, menu->edit));
        clearRecord();
        tap(VK_RETURN);
        pump();
        EXPECT_TRUE(seq().empty());
        EXPECT_TRUE(standin::menu_loop_active());
        EXPECT_EQ(standin::menu_loop_open_popup(), menu->edit);
        tap(VK_ESCAPE);
        tap(VK_ESCAPE);
        pump();
        EXPECT_FALSE(standin::menu_loop_active());
    }
}

TEST_F(MenuLoopTest, LeftMovesToThePreviousMenuWrapping)
{
    altE();
    tap(VK_LEFT);
    pump();
    EXPECT_EQ(seq(), cat(enterEdit(), {r(WM_UNINITMENUPOPUP, (WPARAM)menu->edit), sel(0, kHilitePopup, menu->bar),
                                       r(WM_INITMENUPOPUP, (WPARAM)menu->file, MAKELPARAM(0, 0)),
                                       sel(100, MF_HILITE, menu->file)}));
    clearRecord();
    tap(VK_LEFT);
    pump();
    EXPECT_EQ(seq(), (std::vector<Rec>{r(WM_UNINITMENUPOPUP, (WPARAM)menu->file), sel(2, kHilitePopup, menu->bar),
                                       r(WM_INITMENUPOPUP, (WPARAM)menu->view, MAKELPARAM(2, 0)),
                                       sel(300, MF_HILITE, menu->view)}));
    EXPECT_EQ(standin::menu_loop_open_popup(), menu->view);
}

TEST_F(MenuLoopTest, EscapeClosesThePopupThenTheLoop)
{
    altE();
    tap(VK_ESCAPE);
    pump();
    auto once = cat(enterEdit(), {r(WM_UNINITMENUPOPUP, (WPARAM)menu->edit), sel(1, kHilitePopup, menu->bar)});
    EXPECT_EQ(seq(), once);
    EXPECT_TRUE(standin::menu_loop_active());
    EXPECT_EQ(standin::menu_loop_open_popup(), nullptr);
    tap(VK_ESCAPE);
    pump();
    EXPECT_EQ(seq(), cat(once, {closed(), r(WM_EXITMENULOOP)}));
    EXPECT_FALSE(standin::menu_loop_active());
}

TEST_F(MenuLoopTest, AltTapClosesAnOpenMenu)
{
    altE();
    tap(VK_MENU);
    pump();
    EXPECT_EQ(seq(), cat(enterEdit(), {r(WM_UNINITMENUPOPUP, (WPARAM)menu->edit), closed(), r(WM_EXITMENULOOP)}));
    EXPECT_FALSE(standin::menu_loop_active());
    // Afterwards keys reach the window again.
    clearRecord();
    tap('A');
    pump();
    EXPECT_EQ(only({WM_KEYDOWN}).size(), 1u);
}

TEST_F(MenuLoopTest, AltTapEntersTheMenuBarAndASecondTapLeaves)
{
    tap(VK_MENU);
    pump();
    auto enter = std::vector<Rec>{r(WM_SYSCOMMAND, SC_KEYMENU, 0), r(WM_ENTERMENULOOP),
                                  r(WM_INITMENU, (WPARAM)menu->bar), sel(0, kHilitePopup, menu->bar)};
    EXPECT_EQ(seq(), enter);
    EXPECT_TRUE(standin::menu_loop_active());
    EXPECT_EQ(standin::menu_loop_open_popup(), nullptr);
    tap(VK_MENU);
    pump();
    EXPECT_EQ(seq(), cat(enter, {closed(), r(WM_EXITMENULOOP)}));
    EXPECT_FALSE(standin::menu_loop_active());
}

TEST_F(MenuLoopTest, F10EntersTheMenuBarAndDownOpens)
{
    tap(VK_F10);
    pump();
    tap(VK_DOWN);
    pump();
    EXPECT_EQ(seq(), (std::vector<Rec>{r(WM_SYSCOMMAND, SC_KEYMENU, 0), r(WM_ENTERMENULOOP),
                                       r(WM_INITMENU, (WPARAM)menu->bar), sel(0, kHilitePopup, menu->bar),
                                       r(WM_INITMENUPOPUP, (WPARAM)menu->file, MAKELPARAM(0, 0)),
                                       sel(100, MF_HILITE, menu->file)}));
}

TEST_F(MenuLoopTest, AltHeldDuringAClickIsNoTap)
{
    SetCursorPos(150, 150);
    press(VK_MENU);
    standin::inject_mouse_button(0, false);
    standin::inject_mouse_button(0, true);
    release(VK_MENU);
    pump();
    EXPECT_TRUE(seq().empty());
    EXPECT_FALSE(standin::menu_loop_active());
}

TEST_F(MenuLoopTest, AMnemonicThatMatchesNothing)
{
    press(VK_MENU);
    tap('Q');
    release(VK_MENU);
    pump();
    EXPECT_EQ(seq(), (std::vector<Rec>{r(WM_SYSCOMMAND, SC_KEYMENU, 'q'), r(WM_ENTERMENULOOP),
                                       r(WM_INITMENU, (WPARAM)menu->bar),
                                       r(WM_MENUCHAR, MAKEWPARAM('q', 0), (LPARAM)menu->bar), closed(),
                                       r(WM_EXITMENULOOP)}));
    EXPECT_EQ(standin::beep_count(), 1);
    EXPECT_FALSE(standin::menu_loop_active());
}

TEST_F(MenuLoopTest, MnemonicInsideAPopupChoosesItsItem)
{
    altE();
    tap('C');
    pump();
    EXPECT_EQ(seq(), cat(enterEdit(), {sel(201, MF_HILITE, menu->edit), r(WM_UNINITMENUPOPUP, (WPARAM)menu->edit),
                                       closed(), r(WM_EXITMENULOOP), r(WM_COMMAND, 201, 0)}));
}

TEST_F(MenuLoopTest, KeysPassTheKeyboardHookFirstInsideTheLoop)
{
    ASSERT_NE(SetWindowsHookExA(WH_KEYBOARD, keyHook, nullptr, GetCurrentThreadId()), nullptr);
    altE();
    g_hookResult = 1;
    tap(VK_ESCAPE);
    pump();
    EXPECT_EQ(g_hookKeys, (std::vector<WPARAM>{VK_MENU, 'E', VK_ESCAPE}));
    EXPECT_EQ(seq(), enterEdit());  // the hook took the Escape
    EXPECT_EQ(standin::menu_loop_open_popup(), menu->edit);
    g_hookResult = 0;
    tap(VK_ESCAPE);
    pump();
    EXPECT_EQ(standin::menu_loop_open_popup(), nullptr);
}

TEST_F(MenuLoopTest, AClickLeavesTheLoop)
{
    altE();
    SetCursorPos(150, 150);
    standin::inject_mouse_button(0, false);
    standin::inject_mouse_button(0, true);
    pump();
    EXPECT_EQ(seq(), cat(enterEdit(), {r(WM_UNINITMENUPOPUP, (WPARAM)menu->edit), closed(), r(WM_EXITMENULOOP)}));
    EXPECT_TRUE(only({WM_LBUTTONDOWN}).empty());
}

namespace {
// What the key macro player sends: keybd_event with the scan codes of MapVirtualKeyA.
void synth(BYTE vk, bool up)
{
    keybd_event(vk, (BYTE)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC), up ? KEYEVENTF_KEYUP : 0, 0);
}
}  // namespace

TEST_F(MenuLoopTest, SyntheticAltEThenAltTapOpensAndClosesTheEditMenu)
{
    HWND view = makeChild(top);
    SetFocus(view);
    pump();
    clearRecord();
    // "!e{ALT}"
    synth(VK_MENU, false);
    synth('E', false);
    synth('E', true);
    synth(VK_MENU, true);
    synth(VK_MENU, false);
    synth(VK_MENU, true);
    pump();
    EXPECT_EQ(seq(), cat(enterEdit(), {r(WM_UNINITMENUPOPUP, (WPARAM)menu->edit), closed(), r(WM_EXITMENULOOP)}));
    // The system command came from the focus window's WM_SYSCHAR, the loop ran at the top-level window.
    auto chars = only({WM_SYSCHAR});
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].hwnd, view);
    EXPECT_FALSE(standin::menu_loop_active());
}

TEST_F(MenuLoopTest, AscEntryThroughKeybdEvent)
{
    // '{ASC 065513}': the byte 0xE9 as the player types it.
    synth(VK_MENU, false);
    for (char d : std::string("065513")) {
        synth((BYTE)(VK_NUMPAD0 + (d - '0')), false);
        synth((BYTE)(VK_NUMPAD0 + (d - '0')), true);
    }
    synth(VK_MENU, true);
    pump();
    auto chars = only({WM_CHAR, WM_SYSCHAR});
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].message, (UINT)WM_CHAR);
    EXPECT_EQ(chars[0].wParam, 0xE9u);
    EXPECT_TRUE(seq().empty());  // no menu: that Alt release is no tap
}

TEST_F(MenuLoopTest, AHookThatTakesTheAltReleaseKeepsTheMenuClosed)
{
    static bool takeAltUp;
    takeAltUp = true;
    HOOKPROC proc = [](int code, WPARAM w, LPARAM l) -> LRESULT {
        if (takeAltUp && w == VK_MENU && (l & 0x80000000)) return 1;
        return CallNextHookEx(nullptr, code, w, l);
    };
    HHOOK h = SetWindowsHookExA(WH_KEYBOARD, proc, nullptr, GetCurrentThreadId());
    tap(VK_MENU);
    pump();
    EXPECT_TRUE(seq().empty());
    UnhookWindowsHookEx(h);
}
