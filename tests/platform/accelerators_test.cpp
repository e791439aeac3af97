#include "HostMenu.h"
#include "StandinTest.h"

class Accelerators : public StandinTest {};

TEST_F(Accelerators, AShortcutGivesInitMenuInitMenuPopupAndWmCommandWithHighWord1)
{
    HostMenu m;
    HWND top = makeTop();
    SetMenu(top, m.bar);
    ACCEL table[] = {{FVIRTKEY | FCONTROL, 'C', 201}, {FVIRTKEY, VK_F5, 555}, {FVIRTKEY | FCONTROL, 'N', 100}};
    HACCEL acc = CreateAcceleratorTableA(table, 3);
    ASSERT_NE(acc, nullptr);
    pump();
    auto loop = [&] {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (TranslateAcceleratorA(top, acc, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    };
    clearRecord();
    press(VK_CONTROL);
    tap('C');
    release(VK_CONTROL);
    loop();
    EXPECT_EQ(only({WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_COMMAND, WM_CHAR, WM_ENTERMENULOOP}),
              (std::vector<Rec>{{top, WM_INITMENU, (WPARAM)m.bar, 0},
                                {top, WM_INITMENUPOPUP, (WPARAM)m.edit, MAKELPARAM(1, 0)},
                                {top, WM_COMMAND, MAKEWPARAM(201, 1), 0}}));
    EXPECT_FALSE(standin::menu_loop_active());
    // A command that is no menu item: only WM_COMMAND.
    clearRecord();
    tap(VK_F5);
    loop();
    EXPECT_EQ(only({WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND}),
              (std::vector<Rec>{{top, WM_COMMAND, MAKEWPARAM(555, 1), 0}}));
    // Without Ctrl, 'C' is no shortcut.
    clearRecord();
    tap('C');
    loop();
    EXPECT_TRUE(only({WM_COMMAND}).empty());
    EXPECT_EQ(only({WM_CHAR}).size(), 1u);
    // A command two levels down: the popup that holds it, at its position in the Edit menu.
    clearRecord();
    ACCEL more[] = {{FVIRTKEY | FSHIFT, VK_F2, 211}, {FVIRTKEY, VK_F3, 200}};
    HACCEL acc2 = CreateAcceleratorTableA(more, 2);
    MSG msg;
    press(VK_SHIFT);
    tap(VK_F2);
    release(VK_SHIFT);
    tap(VK_F3);  // a grayed command: the menus are prepared, no WM_COMMAND
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (TranslateAcceleratorA(top, acc2, &msg)) continue;
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(only({WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND}),
              (std::vector<Rec>{{top, WM_INITMENU, (WPARAM)m.bar, 0},
                                {top, WM_INITMENUPOPUP, (WPARAM)m.component, MAKELPARAM(5, 0)},
                                {top, WM_COMMAND, MAKEWPARAM(211, 1), 0},
                                {top, WM_INITMENU, (WPARAM)m.bar, 0},
                                {top, WM_INITMENUPOPUP, (WPARAM)m.edit, MAKELPARAM(1, 0)}}));
    DestroyAcceleratorTable(acc2);
    EXPECT_TRUE(DestroyAcceleratorTable(acc));
    EXPECT_FALSE(DestroyAcceleratorTable(acc));
}
