#include "HostMenu.h"
#include "StandinTest.h"

#include <cstring>

class Menus : public StandinTest {};

TEST_F(Menus, GetMenuItemInfoByPositionAndByCommandWithTheLengthProtocol)
{
    HostMenu m;
    for (UINT cbSize : {48u, (UINT)sizeof(MENUITEMINFOA)}) {
        SCOPED_TRACE(cbSize);
        // By command, searching submenus: first the length, then the text.
        MENUITEMINFOA mii{};
        mii.cbSize = cbSize;
        mii.fMask = MIIM_STRING | MIIM_ID;
        mii.dwTypeData = nullptr;
        ASSERT_TRUE(GetMenuItemInfoA(m.bar, 201, FALSE, &mii));
        EXPECT_EQ(mii.cch, 12u);
        EXPECT_EQ(mii.wID, 201u);
        std::vector<char> buf(mii.cch + 1);
        mii.fMask = MIIM_STRING;
        mii.dwTypeData = buf.data();
        mii.cch = (UINT)buf.size();
        ASSERT_TRUE(GetMenuItemInfoA(m.bar, 201, FALSE, &mii));
        EXPECT_STREQ(buf.data(), "&Copy\tCtrl+C");
        EXPECT_EQ(mii.cch, 12u);
        // Two levels down.
        mii.dwTypeData = buf.data();
        mii.cch = (UINT)buf.size();
        ASSERT_TRUE(GetMenuItemInfoA(m.bar, 211, FALSE, &mii));
        EXPECT_STREQ(buf.data(), "&Other");
        // A buffer too small is filled with what fits.
        char small[4];
        mii.dwTypeData = small;
        mii.cch = 4;
        ASSERT_TRUE(GetMenuItemInfoA(m.bar, 201, FALSE, &mii));
        EXPECT_STREQ(small, "&Co");
        // By position.
        MENUITEMINFOA pos{};
        pos.cbSize = cbSize;
        pos.fMask = MIIM_STRING | MIIM_SUBMENU | MIIM_STATE | MIIM_ID;
        ASSERT_TRUE(GetMenuItemInfoA(m.bar, 1, TRUE, &pos));
        EXPECT_EQ(pos.cch, 5u);
        EXPECT_EQ(pos.hSubMenu, m.edit);
        ASSERT_TRUE(GetMenuItemInfoA(m.edit, 0, TRUE, &pos));
        EXPECT_EQ(pos.fState, (UINT)MF_GRAYED);
        EXPECT_EQ(pos.wID, 200u);
    }
    MENUITEMINFOA bad{};
    bad.cbSize = 12;
    bad.fMask = MIIM_ID;
    EXPECT_FALSE(GetMenuItemInfoA(m.bar, 201, FALSE, &bad));
    MENUITEMINFOA none{};
    none.cbSize = sizeof none;
    none.fMask = MIIM_ID;
    EXPECT_FALSE(GetMenuItemInfoA(m.bar, 999, FALSE, &none));
    EXPECT_FALSE(GetMenuItemInfoA(m.bar, 9, TRUE, &none));
    EXPECT_FALSE(GetMenuItemInfoA((HMENU)0x42, 0, TRUE, &none));
}

TEST_F(Menus, StringsIdsStatesAndCounts)
{
    HostMenu m;
    char buf[64];
    EXPECT_EQ(GetMenuStringA(m.bar, 1, buf, 64, MF_BYPOSITION), 5);
    EXPECT_STREQ(buf, "&Edit");
    EXPECT_EQ(GetMenuStringA(m.bar, 102, buf, 64, MF_BYCOMMAND), 5);
    EXPECT_STREQ(buf, "E&xit");
    EXPECT_EQ(GetMenuStringA(m.bar, 102, buf, 3, MF_BYCOMMAND), 2);
    EXPECT_STREQ(buf, "E&");
    EXPECT_EQ(GetMenuStringA(m.bar, 999, buf, 64, MF_BYCOMMAND), 0);

    EXPECT_EQ(GetMenuItemID(m.bar, 0), (UINT)-1);  // a submenu entry
    EXPECT_EQ(GetMenuItemID(m.file, 1), 101u);
    EXPECT_EQ(GetMenuItemID(m.file, 9), (UINT)-1);
    EXPECT_EQ(GetSubMenu(m.bar, 1), m.edit);
    EXPECT_EQ(GetSubMenu(m.file, 0), nullptr);

    struct {
        UINT id;
        UINT state;
    } states[] = {{201, 0}, {200, MF_GRAYED}, {202, MF_CHECKED}, {203, MF_DISABLED}, {210, 0}};
    for (auto& s : states) EXPECT_EQ(GetMenuState(m.bar, s.id, MF_BYCOMMAND), s.state) << s.id;
    EXPECT_EQ(GetMenuState(m.file, 2, MF_BYPOSITION), (UINT)MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(m.bar, 999, MF_BYCOMMAND), (UINT)-1);
    EXPECT_EQ(GetMenuState(m.edit, 5, MF_BYPOSITION), (UINT)(MF_POPUP | (2 << 8)));

    EXPECT_EQ(GetMenuItemCount(m.bar), 3);
    EXPECT_EQ(GetMenuItemCount(m.edit), 6);
    EXPECT_EQ(GetMenuItemCount(nullptr), -1);
    EXPECT_EQ(GetMenuItemCount((HMENU)0x1234), -1);
}

TEST_F(Menus, EditingMenus)
{
    HostMenu m;
    EXPECT_TRUE(InsertMenuA(m.file, 0, MF_BYPOSITION | MF_STRING, 99, "First"));
    EXPECT_EQ(GetMenuItemID(m.file, 0), 99u);
    EXPECT_TRUE(InsertMenuA(m.bar, 102, MF_BYCOMMAND | MF_STRING, 98, "Before exit"));
    EXPECT_EQ(GetMenuItemID(m.file, 4), 98u);
    EXPECT_TRUE(ModifyMenuA(m.bar, 201, MF_BYCOMMAND | MF_STRING, 201, "Cop&y"));
    char buf[32];
    GetMenuStringA(m.bar, 201, buf, 32, MF_BYCOMMAND);
    EXPECT_STREQ(buf, "Cop&y");
    EXPECT_EQ(EnableMenuItem(m.bar, 201, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(m.bar, 201, MF_BYCOMMAND), (UINT)MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(m.bar, 201, MF_BYCOMMAND | MF_CHECKED), (DWORD)MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(m.bar, 201, MF_BYCOMMAND), (UINT)(MF_GRAYED | MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(m.bar, 999, MF_BYCOMMAND), -1);
    EXPECT_TRUE(RemoveMenu(m.bar, 201, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(m.bar, 201, MF_BYCOMMAND), (UINT)-1);
    EXPECT_TRUE(RemoveMenu(m.edit, 4, MF_BYPOSITION));  // the submenu survives RemoveMenu
    EXPECT_EQ(GetMenuItemCount(m.component), 2);
    AppendMenuA(m.edit, MF_POPUP, (UINT_PTR)m.component, "Co&mponent");
    EXPECT_TRUE(DeleteMenu(m.edit, GetMenuItemCount(m.edit) - 1, MF_BYPOSITION));  // DeleteMenu destroys it
    EXPECT_EQ(GetMenuItemCount(m.component), -1);

    MENUITEMINFOA mii{};
    mii.cbSize = sizeof mii;
    mii.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
    mii.dwTypeData = (LPSTR) "&Inserted";
    mii.wID = 77;
    mii.fState = MFS_GRAYED;
    EXPECT_TRUE(InsertMenuItemA(m.view, 0, TRUE, &mii));
    EXPECT_EQ(GetMenuItemID(m.view, 0), 77u);
    EXPECT_EQ(GetMenuState(m.view, 77, MF_BYCOMMAND), (UINT)MFS_GRAYED);
    mii.fMask = MIIM_STATE;
    mii.fState = MFS_ENABLED;
    EXPECT_TRUE(SetMenuItemInfoA(m.bar, 77, FALSE, &mii));
    EXPECT_EQ(GetMenuState(m.view, 77, MF_BYCOMMAND), 0u);

    HWND top = makeTop();
    EXPECT_TRUE(SetMenu(top, m.bar));
    EXPECT_EQ(GetMenu(top), m.bar);
    EXPECT_TRUE(DrawMenuBar(top));
    EXPECT_TRUE(DestroyMenu(m.view));
    EXPECT_FALSE(DestroyMenu(m.view));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_MENU_HANDLE);
}
