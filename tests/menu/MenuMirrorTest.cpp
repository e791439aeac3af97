// The mirror against live menus of the Win32 stand-in: what a refresh builds, what a later
// refresh changes after the host changed its menus, and what the host-menu readers read.
#include "host/ExtensionState.h"
#include "host/HostCodePage.h"
#include "menu/HostMenuReader.h"
#include "menu/MenuMirror.h"
#include "platform/standin.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// Counts how often the mirror detaches or attaches its bar, the toolkit work a refresh of an
// unchanged host must not do.
class CountingFrame : public wxFrame {
public:
    CountingFrame() : wxFrame(nullptr, wxID_ANY, "mirror") {}
    void SetMenuBar(wxMenuBar* bar) override
    {
        ++m_setMenuBarCalls;
        wxFrame::SetMenuBar(bar);
    }
    int m_setMenuBarCalls = 0;
};

void SetEntry(HMENU menu, int position, UINT mask, const char* text, UINT id)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = mask;
    info.dwTypeData = const_cast<char*>(text);
    info.wID = id;
    SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
}

void Relabel(HMENU menu, int position, const char* text)
{
    SetEntry(menu, position, MIIM_STRING, text, 0);
}

HMENU PopupAt(HMENU parent, int position, const char* text)
{
    HMENU menu = CreatePopupMenu();
    InsertMenuA(parent, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP,
                reinterpret_cast<UINT_PTR>(menu), text);
    return menu;
}

void SetSubMenu(HMENU menu, int position, HMENU subMenu)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_SUBMENU;
    info.hSubMenu = subMenu;
    SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
}

// A host tree for the refresh cases, with every handle and command a change touches. "Deep
// Twin" has the identifier of the grayed "Deep" in the submenu before it, so it shows Deep's
// state; "Twice" is the label of two commands.
struct HostTree {
    HMENU edit, more, view;
    UINT copy, paste, deep, hidden, twiceLater;
    UINT nextId;
};

class MirrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        standin::reset();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = "MirrorTestHost";
        RegisterClassA(&windowClass);
        m_bar = CreateMenu();
        m_host = CreateWindowExA(0, "MirrorTestHost", "Untitled - SketchUp", WS_OVERLAPPEDWINDOW,
                                 0, 0, 800, 600, nullptr, m_bar, nullptr, nullptr);
        g_extensionState.hostWindow = m_host;
        m_frame = new CountingFrame;
        m_mirror = new MenuMirror(m_frame);
    }

    void TearDown() override
    {
        delete m_mirror;
        m_frame->Destroy();
        g_extensionState.hostWindow = nullptr;
        standin::reset();
    }

    HMENU Popup(HMENU parent, const char* text)
    {
        HMENU menu = CreatePopupMenu();
        AppendMenuA(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), text);
        return menu;
    }

    UINT Command(HMENU menu, const char* text, UINT flags = MF_STRING)
    {
        const UINT id = m_nextId++;
        AppendMenuA(menu, flags, id, text);
        return id;
    }

    HostTree BuildTree()
    {
        HostTree tree = {};
        HMENU bar = CreateMenu();
        SetMenu(m_host, bar);
        tree.edit = Popup(bar, "&Edit");
        tree.copy = Command(tree.edit, "&Copy\tCtrl+C");
        tree.paste = Command(tree.edit, "&Paste\tCtrl+V");
        tree.more = Popup(tree.edit, "&More");
        tree.deep = Command(tree.more, "Deep", MF_STRING | MF_GRAYED);
        AppendMenuA(tree.edit, MF_STRING, tree.deep, "Deep &Twin");
        tree.view = Popup(bar, "&View");
        tree.hidden = Command(tree.view, "Hidden", MF_STRING | MF_CHECKED);
        Command(tree.view, "Twice");
        tree.twiceLater = Command(tree.view, "Twice\tF2", MF_STRING | MF_GRAYED);
        tree.nextId = 5000;
        return tree;
    }

    wxMenu* Mirrored(const char* title) const
    {
        const int index = m_mirror->m_mirrorMenuBar->FindMenu(title);
        return index == wxNOT_FOUND ? nullptr : m_mirror->m_mirrorMenuBar->GetMenu(index);
    }

    wxMenuItem* ItemAt(wxMenu* menu, size_t position) const
    {
        return menu->FindItemByPosition(position);
    }

    // The host texts of the direct items of a mirror menu, in mirror order.
    std::vector<std::string> Texts(wxMenu* menu) const
    {
        std::vector<std::string> texts;
        for (wxMenuItem* item : menu->GetMenuItems())
            texts.push_back(Utf8(m_mirror->ItemText(item)));
        return texts;
    }

    int HostIdOf(int mirrorId) const
    {
        const auto entry = m_mirror->m_hostCommandIds.find(mirrorId);
        return entry == m_mirror->m_hostCommandIds.end() ? -1 : entry->second;
    }

    // Everything about a mirror that a refresh could change; items by identity too, unless two
    // mirrors are compared.
    static std::string Dump(const MenuMirror& mirror, bool identity = true)
    {
        std::string dump;
        for (size_t i = 0; i < mirror.m_mirrorMenuBar->GetMenuCount(); ++i) {
            dump += Utf8(mirror.m_mirrorMenuBar->GetMenuLabel(i)) + "\n";
            DumpMenu(mirror, mirror.m_mirrorMenuBar->GetMenu(i), "  ", identity, &dump);
        }
        const std::map<int, int> hostIds(mirror.m_hostCommandIds.begin(), mirror.m_hostCommandIds.end());
        for (const auto& entry : hostIds)
            dump += std::to_string(entry.first) + "->" + std::to_string(entry.second) + "\n";
        return dump;
    }

    static void DumpMenu(const MenuMirror& mirror, wxMenu* menu, const std::string& indent,
                         bool identity, std::string* dump)
    {
        for (wxMenuItem* item : menu->GetMenuItems()) {
            *dump += indent;
            if (identity)
                *dump += std::to_string(reinterpret_cast<uintptr_t>(item)) + " ";
            *dump += std::to_string(item->GetId()) + " [" + Utf8(mirror.ItemText(item)) +
                     "] [" + Utf8(item->GetItemLabel()) + "] " + (item->IsEnabled() ? "on" : "off") + "\n";
            if (item->GetSubMenu())
                DumpMenu(mirror, item->GetSubMenu(), indent + "  ", identity, dump);
        }
    }

    std::string Dump() const { return Dump(*m_mirror); }

    HWND m_host = nullptr;
    HMENU m_bar = nullptr;
    CountingFrame* m_frame = nullptr;
    MenuMirror* m_mirror = nullptr;
    UINT m_nextId = 100;
};

TEST_F(MirrorTest, CopiesTheHostBarWithPathIdentifiersAndHostCommandIds)
{
    HMENU file = Popup(m_bar, "&File");
    Command(file, "&New\tCtrl+N");
    Command(file, nullptr, MF_SEPARATOR);
    Command(file, "&1 C:\\Models\\house.skp");
    Command(file, "&2 C:\\Models\\garden.skp");
    Command(file, "E&xit");
    HMENU edit = Popup(m_bar, "&Edit");
    const UINT copy = Command(edit, "&Copy\tCtrl+C");
    const UINT paste = Command(edit, "&Paste");
    Command(m_bar, "&Help");

    EXPECT_EQ(m_frame->GetMenuBar(), nullptr);
    EXPECT_EQ(m_mirror->RefreshMenuMirror(), 3);
    EXPECT_EQ(m_frame->GetMenuBar(), m_mirror->m_mirrorMenuBar);
    // The command on the bar itself is not mirrored.
    ASSERT_EQ(m_mirror->m_mirrorMenuBar->GetMenuCount(), 2u);
    EXPECT_EQ(Utf8(m_mirror->m_mirrorMenuBar->GetMenuLabel(1)), "&Edit");
    EXPECT_EQ(Texts(Mirrored("&File")), (std::vector<std::string>{"&New\tCtrl+N", "E&xit"}));
    ASSERT_EQ(Texts(Mirrored("&Edit")), (std::vector<std::string>{"&Copy\tCtrl+C", "&Paste"}));
    EXPECT_EQ(ItemAt(Mirrored("&Edit"), 0)->GetId(), 4447);
    EXPECT_EQ(HostIdOf(4447), static_cast<int>(copy));
    const int pasteId = MenuMirror::MenuPathId("&Edit/&Paste");
    EXPECT_EQ(ItemAt(Mirrored("&Edit"), 1)->GetId(), pasteId);
    EXPECT_EQ(HostIdOf(pasteId), static_cast<int>(paste));

    // The numbered entries take no place: a new entry behind them lands right after "New".
    InsertMenuA(file, 4, MF_BYPOSITION | MF_STRING, m_nextId++, "&Close");
    m_mirror->RefreshMenuMirror();
    EXPECT_EQ(Texts(Mirrored("&File")), (std::vector<std::string>{"&New\tCtrl+N", "&Close", "E&xit"}));
}

// A command without identifier and without submenu is not mirrored, but unlike a separator or
// a numbered entry it takes a place: an entry the host inserts behind it lands one further on.
TEST_F(MirrorTest, AnEntryWithoutIdentifierOrSubmenuStillTakesAPlace)
{
    HMENU edit = Popup(m_bar, "&Edit");
    AppendMenuA(edit, MF_STRING, 0, "Nothing");
    Command(edit, "A");
    m_mirror->RefreshMenuMirror();
    ASSERT_EQ(Texts(Mirrored("&Edit")), (std::vector<std::string>{"A"}));
    InsertMenuA(edit, 1, MF_BYPOSITION | MF_STRING, m_nextId++, "New");
    m_mirror->RefreshMenuMirror();
    EXPECT_EQ(Texts(Mirrored("&Edit")), (std::vector<std::string>{"A", "New"}));
}

TEST_F(MirrorTest, AnyHostStateFlagDisablesTheCommand)
{
    HMENU edit = Popup(m_bar, "&Edit");
    Command(edit, "Plain");
    const UINT grayed = Command(edit, "Grayed", MF_STRING | MF_GRAYED);
    Command(edit, "Disabled", MF_STRING | MF_DISABLED);
    Command(edit, "Checked", MF_STRING | MF_CHECKED);
    HMENU sub = Popup(edit, "Submenu");
    Command(sub, "Inner", MF_STRING | MF_GRAYED);
    m_mirror->RefreshMenuMirror();

    wxMenu* mirror = Mirrored("&Edit");
    const bool expected[] = {true, false, false, false, true};
    ASSERT_EQ(mirror->GetMenuItemCount(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ItemAt(mirror, i)->IsEnabled(), expected[i]) << Texts(mirror)[i];
    EXPECT_FALSE(ItemAt(mirror, 4)->GetSubMenu()->FindItemByPosition(0)->IsEnabled());

    EnableMenuItem(edit, grayed, MF_BYCOMMAND | MF_ENABLED);
    m_mirror->RefreshMenuMirror();
    EXPECT_TRUE(ItemAt(mirror, 1)->IsEnabled());
}

// The state comes from GetMenuState by command, which answers for the first command of that
// identifier in the host menu, searching submenus depth first.
TEST_F(MirrorTest, TheStateIsThatOfTheFirstCommandWithItsIdentifier)
{
    HMENU edit = Popup(m_bar, "&Edit");
    HMENU sub = Popup(edit, "Sub");
    AppendMenuA(sub, MF_STRING | MF_GRAYED, 700, "Inner");
    AppendMenuA(edit, MF_STRING, 700, "Outer");
    AppendMenuA(edit, MF_STRING, 701, "Alone");
    m_mirror->RefreshMenuMirror();
    EXPECT_FALSE(ItemAt(Mirrored("&Edit"), 1)->IsEnabled());
    EXPECT_TRUE(ItemAt(Mirrored("&Edit"), 2)->IsEnabled());
}

// The toolkit drops an accelerator text it cannot parse from an item's own text.
TEST_F(MirrorTest, KeepsTheHostTextExactlyAndRelabelsInPlace)
{
    HMENU edit = Popup(m_bar, "&Edit");
    Command(edit, "&Copy\tCtrl+Shift+Whatever");
    m_mirror->RefreshMenuMirror();
    wxMenuItem* copy = ItemAt(Mirrored("&Edit"), 0);
    EXPECT_EQ(Utf8(m_mirror->ItemText(copy)), "&Copy\tCtrl+Shift+Whatever");
    EXPECT_EQ(copy->GetId(), 4447);

    // Another accelerator text keeps the identifier, so the same item takes the new text.
    Relabel(edit, 0, "&Copy\tCtrl+Shift+C");
    m_mirror->RefreshMenuMirror();
    ASSERT_EQ(Mirrored("&Edit")->GetMenuItemCount(), 1u);
    EXPECT_EQ(ItemAt(Mirrored("&Edit"), 0), copy);
    EXPECT_EQ(Utf8(m_mirror->ItemText(copy)), "&Copy\tCtrl+Shift+C");
    // The toolkit's item carries no accelerator text at all.
    EXPECT_EQ(Utf8(copy->GetItemLabel()), "&Copy");
}

TEST_F(MirrorTest, ASecondRefreshChangesNothing)
{
    HMENU file = Popup(m_bar, "&File");
    Command(file, "&1 C:\\Models\\house.skp");
    Command(file, "Import/Export");
    HMENU edit = Popup(m_bar, "&Edit");
    Command(edit, "Undo Step\tCtrl+Z");
    Command(edit, "&Copy\tCtrl+Shift+Whatever");
    Command(edit, "Locked", MF_STRING | MF_CHECKED);
    Command(edit, "10 Items");
    HMENU component = Popup(edit, "Component (3)");
    Command(component, "&Explode");
    HMENU fish = Popup(edit, "Fish && Chips");
    Command(fish, "Cod");
    HMENU tools = Popup(edit, "Tools(&T)");
    Command(tools, "Next [Page Down]");
    // Nothing but an accelerator text: the toolkit refuses an item without a text of its own.
    Command(edit, "\tF9");
    Command(edit, "12");
    Popup(edit, "1 ");
    Popup(m_bar, "");
    m_mirror->RefreshMenuMirror();
    const std::string first = Dump();
    // Labels holding "&&" or a trailing "(&T)" are found again by label, as item labels are
    // stripped: no second submenu entry appears.
    EXPECT_EQ(m_mirror->RefreshMenuMirror(), 3);
    EXPECT_EQ(Dump(), first);
    m_mirror->ForgetHostMenus();
    EXPECT_EQ(m_mirror->RefreshMenuMirror(), 3);
    EXPECT_EQ(Dump(), first) << "walking every host menu again changes nothing either";
    // Entries whose label comes out empty are not mirrored at all.
    EXPECT_EQ(Texts(Mirrored("&Edit")),
              (std::vector<std::string>{"Undo", "&Copy\tCtrl+Shift+Whatever", "Locked", "Items",
                                        "Component", "Fish && Chips", "Tools(&T)", "\tF9"}));
}

TEST_F(MirrorTest, EntriesTheHostDroppedStay)
{
    HMENU edit = Popup(m_bar, "&Edit");
    Command(edit, "&Copy\tCtrl+C");
    const UINT paste = Command(edit, "&Paste");
    m_mirror->RefreshMenuMirror();
    DeleteMenu(edit, paste, MF_BYCOMMAND);
    m_mirror->RefreshMenuMirror();
    wxMenu* mirror = Mirrored("&Edit");
    ASSERT_EQ(Texts(mirror), (std::vector<std::string>{"&Copy\tCtrl+C", "&Paste"}));
    const int pasteId = MenuMirror::MenuPathId("&Edit/&Paste");
    EXPECT_EQ(ItemAt(mirror, 1)->GetId(), pasteId);
    EXPECT_EQ(HostIdOf(pasteId), static_cast<int>(paste));
}

TEST_F(MirrorTest, ARelabelledCommandGetsANewItemAtItsPositionAndTheOldOneStays)
{
    HMENU edit = Popup(m_bar, "&Edit");
    Command(edit, "First");
    const UINT command = Command(edit, "A");
    m_mirror->RefreshMenuMirror();
    wxMenuItem* a = ItemAt(Mirrored("&Edit"), 1);
    Relabel(edit, 1, "B");
    m_mirror->RefreshMenuMirror();
    wxMenu* mirror = Mirrored("&Edit");
    ASSERT_EQ(Texts(mirror), (std::vector<std::string>{"First", "B", "A"}));
    EXPECT_EQ(ItemAt(mirror, 2), a);
    const int idA = MenuMirror::MenuPathId("&Edit/A");
    const int idB = MenuMirror::MenuPathId("&Edit/B");
    EXPECT_EQ(a->GetId(), idA);
    EXPECT_EQ(ItemAt(mirror, 1)->GetId(), idB);
    EXPECT_EQ(HostIdOf(idA), static_cast<int>(command));
    EXPECT_EQ(HostIdOf(idB), static_cast<int>(command));
}

// Siblings whose paths give one identifier ("Tools/All Look" and "Tools/All Undo" both 9648),
// every path below a TAB in a title or a submenu label (the identifier stops at the TAB), a
// path giving 0 ("A/" and 0xCB, 65 + 94 - 159), and one giving an identifier taken in another
// menu: each entry has an item of its own, the first in the host's order under the path's
// identifier and the others under the next free ones.
TEST_F(MirrorTest, CollidingPathsGetTheNextFreeIdentifiers)
{
    HMENU tools = Popup(m_bar, "&Tools");
    const UINT look = Command(tools, "All Look");
    const UINT undo = Command(tools, "All Undo");
    HMENU sub = Popup(tools, "Sub\tCtrl+U");
    const UINT one = Command(sub, "One");
    const UINT two = Command(sub, "Two");
    HMENU draw = Popup(m_bar, "&Draw\tAlt+D");
    const UINT line = Command(draw, "Line");
    const UINT arc = Command(draw, "Arc");
    HMENU a = Popup(m_bar, "A");
    const UINT zero = Command(a, "\xCB");
    // A label made up for its sum, 9648 in another menu.
    HMENU view = Popup(m_bar, "&View");
    const UINT elsewhere = Command(view, "Zaaouuts");
    const int subId = MenuMirror::MenuPathId("&Tools/Sub");
    const int drawId = MenuMirror::MenuPathId("&Draw");
    ASSERT_EQ(MenuMirror::MenuPathId("&Tools/All Look"), 9648);
    ASSERT_EQ(MenuMirror::MenuPathId("&Tools/All Undo"), 9648);
    ASSERT_EQ(MenuMirror::MenuPathId("A/\xCB"), 0);
    ASSERT_EQ(MenuMirror::MenuPathId("&View/Zaaouuts"), 9648);
    struct {
        const char* path;  // Windows-1252
        int id;
        UINT hostId;
    } const rows[] = {
        {"Tools/All Look", 9648, look},     {"Tools/All Undo", 9649, undo},
        {"Tools/Sub/One", subId + 1, one},  {"Tools/Sub/Two", subId + 2, two},
        {"Draw/Line", drawId, line},        {"Draw/Arc", drawId + 1, arc},
        {"A/\xCB", 1, zero},               {"View/Zaaouuts", 9650, elsewhere},
    };
    for (int refresh = 0; refresh < 2; ++refresh) {
        const std::string before = refresh ? Dump() : std::string();
        // The second time every host menu is walked again, not only skipped as unchanged.
        if (refresh)
            m_mirror->ForgetHostMenus();
        for (const auto& row : rows) {
            const wxString path = HostCodePage::ToText(row.path);
            EXPECT_EQ(m_mirror->LookupMenuId(path), row.id) << row.path;
            EXPECT_EQ(HostIdOf(row.id), static_cast<int>(row.hostId)) << row.path;
            const wxMenuItem* item = m_mirror->FindMirrorItem(row.id, nullptr);
            EXPECT_EQ(m_mirror->ItemText(item), path.AfterLast('/')) << row.path;
        }
        EXPECT_EQ(m_mirror->LookupMenuId("Tools/Sub"), subId);
        if (refresh) {
            EXPECT_EQ(Dump(), before) << "an identical refresh changes nothing";
        }
    }
}

// Below a TAB every path gives the identifier of the path up to it, here the submenu entry's
// own: the items found again by label take the next free identifiers, and their old ones leave
// the map.
TEST_F(MirrorTest, ItemsFoundByLabelUnderANewPathTakeItsIdentifiers)
{
    HMENU edit = Popup(m_bar, "&Edit");
    HMENU tools = Popup(edit, "&Tools");
    const UINT one = Command(tools, "One");
    m_mirror->RefreshMenuMirror();
    wxMenuItem* entry = ItemAt(Mirrored("&Edit"), 0);
    wxMenuItem* oneItem = entry->GetSubMenu()->FindItemByPosition(0);
    const int oldOneId = MenuMirror::MenuPathId("&Edit/&Tools/One");
    ASSERT_EQ(oneItem->GetId(), oldOneId);

    Relabel(edit, 0, "&Tools\tAlt+T");
    const UINT two = Command(tools, "Two");
    m_mirror->RefreshMenuMirror();
    ASSERT_EQ(Mirrored("&Edit")->GetMenuItemCount(), 1u);
    EXPECT_EQ(ItemAt(Mirrored("&Edit"), 0), entry);
    EXPECT_EQ(Texts(entry->GetSubMenu()), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(entry->GetSubMenu()->FindItemByPosition(0), oneItem);
    const int toolsId = MenuMirror::MenuPathId("&Edit/&Tools");
    EXPECT_EQ(entry->GetId(), toolsId);
    EXPECT_EQ(oneItem->GetId(), toolsId + 1);
    EXPECT_EQ(m_mirror->LookupMenuId("Edit/Tools/Two"), toolsId + 2);
    EXPECT_EQ(HostIdOf(toolsId + 1), static_cast<int>(one));
    EXPECT_EQ(HostIdOf(toolsId + 2), static_cast<int>(two));
    EXPECT_EQ(HostIdOf(oldOneId), -1);
}

// The entry keeps its place and identifier, leaves the map of host commands, and its children
// resolve.
TEST_F(MirrorTest, ACommandThatBecameASubmenuIsMirroredAsOne)
{
    HMENU tools = Popup(m_bar, "&Tools");
    Command(tools, "First");
    const UINT morph = Command(tools, "Morph");
    Command(tools, "Last");
    const int morphId = MenuMirror::MenuPathId("&Tools/Morph");
    ASSERT_EQ(m_mirror->LookupMenuId("Tools/Morph"), morphId);
    ASSERT_EQ(HostIdOf(morphId), static_cast<int>(morph));

    DeleteMenu(tools, morph, MF_BYCOMMAND);
    HMENU sub = PopupAt(tools, 1, "Morph");
    const UINT child = Command(sub, "Child");
    const int childId = MenuMirror::MenuPathId("&Tools/Morph/Child");
    EXPECT_EQ(m_mirror->LookupMenuId("Tools/Morph/Child"), childId);
    EXPECT_EQ(HostIdOf(childId), static_cast<int>(child));
    EXPECT_EQ(Texts(Mirrored("&Tools")), (std::vector<std::string>{"First", "Morph", "Last"}));
    wxMenuItem* entry = ItemAt(Mirrored("&Tools"), 1);
    EXPECT_NE(entry->GetSubMenu(), nullptr);
    EXPECT_EQ(entry->GetId(), morphId);
    EXPECT_EQ(HostIdOf(morphId), -1);
}

// Within one mirror menu a label names one entry: the submenu, in either order of the host
// entries, and walking every host menu again keeps it so.
TEST_F(MirrorTest, ACommandAndASubmenuOfOneLabelGiveTheSubmenuEntry)
{
    HMENU tools = Popup(m_bar, "&Tools");
    Command(tools, "Morph");
    Command(Popup(tools, "Morph"), "Child");
    Command(Popup(tools, "Twin"), "Inner");
    Command(tools, "Twin\tCtrl+T");
    m_mirror->RefreshMenuMirror();
    const std::string first = Dump();
    m_mirror->ForgetHostMenus();
    m_mirror->RefreshMenuMirror();
    EXPECT_EQ(Dump(), first);
    EXPECT_EQ(Texts(Mirrored("&Tools")), (std::vector<std::string>{"Morph", "Twin"}));
    for (const char* path : {"Tools/Morph", "Tools/Twin"}) {
        const int id = m_mirror->LookupMenuId(path);
        EXPECT_EQ(HostIdOf(id), -1) << path;
        EXPECT_TRUE(m_mirror->FindMirrorItem(id, nullptr)->IsEnabled()) << path;
    }
    EXPECT_NE(m_mirror->LookupMenuId("Tools/Morph/Child"), 0);
    EXPECT_NE(m_mirror->LookupMenuId("Tools/Twin/Inner"), 0);
}

// Each kind of host change, and whether the mirror then has toolkit items to add, replace or
// re-key, which it does with its bar detached; texts, states and host commands change in place.
struct HostChange {
    const char* name;
    void (*apply)(HostTree* tree);
    bool detaches;
};

const HostChange kHostChanges[] = {
    {"nothing", [](HostTree*) {}, false},
    {"command added",
     [](HostTree* t) { InsertMenuA(t->edit, 1, MF_BYPOSITION | MF_STRING, t->nextId++, "Cu&t"); }, true},
    {"command added in a submenu",
     [](HostTree* t) { AppendMenuA(t->more, MF_STRING, t->nextId++, "Deeper"); }, true},
    {"command removed", [](HostTree* t) { DeleteMenu(t->edit, t->copy, MF_BYCOMMAND); }, false},
    {"command relabelled", [](HostTree* t) { Relabel(t->edit, 0, "C&lone\tCtrl+C"); }, true},
    {"accelerator text changed", [](HostTree* t) { Relabel(t->edit, 1, "&Paste\tCtrl+Shift+V"); }, false},
    {"host command re-keyed", [](HostTree* t) { SetEntry(t->edit, 1, MIIM_ID, nullptr, t->nextId++); },
     false},
    {"state changed", [](HostTree* t) { CheckMenuItem(t->view, t->hidden, MF_BYCOMMAND | MF_UNCHECKED); },
     false},
    {"state changed in a submenu, and so of the command of its identifier after it",
     [](HostTree* t) { EnableMenuItem(t->more, t->deep, MF_BYCOMMAND | MF_ENABLED); }, false},
    {"a command before takes the identifier that decides another's state",
     [](HostTree* t) { SetEntry(t->edit, 0, MIIM_ID, nullptr, t->deep); }, false},
    {"a command no longer shares the identifier that decided its state",
     [](HostTree* t) { SetEntry(t->edit, 3, MIIM_ID, nullptr, t->nextId++); }, false},
    {"command inserted first, every position after it shifted",
     [](HostTree* t) { InsertMenuA(t->edit, 0, MF_BYPOSITION | MF_STRING, t->nextId++, "Select &All"); },
     true},
    {"separator inserted first",
     [](HostTree* t) { InsertMenuA(t->edit, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr); }, false},
    {"two commands swapped",
     [](HostTree* t) {
         DeleteMenu(t->edit, t->paste, MF_BYCOMMAND);
         InsertMenuA(t->edit, 0, MF_BYPOSITION | MF_STRING, t->paste, "&Paste\tCtrl+V");
     },
     false},
    {"command relabelled to its sibling's label", [](HostTree* t) { Relabel(t->edit, 0, "&Paste"); },
     false},
    {"the later of two commands of one label removed",
     [](HostTree* t) { DeleteMenu(t->view, t->twiceLater, MF_BYCOMMAND); }, false},
    {"the earlier of two commands of one label grayed",
     [](HostTree* t) { EnableMenuItem(t->view, 1, MF_BYPOSITION | MF_GRAYED); }, false},
    {"submenu replaced by another",
     [](HostTree* t) {
         HMENU other = CreatePopupMenu();
         AppendMenuA(other, MF_STRING, t->nextId++, "Deep");
         AppendMenuA(other, MF_STRING, t->nextId++, "Other");
         SetSubMenu(t->edit, 2, other);
     },
     true},
    {"submenu became a command",
     [](HostTree* t) {
         RemoveMenu(t->edit, 2, MF_BYPOSITION);
         InsertMenuA(t->edit, 2, MF_BYPOSITION | MF_STRING, t->nextId++, "&More");
     },
     false},
    {"submenu added",
     [](HostTree* t) { AppendMenuA(PopupAt(t->edit, 2, "E&xtra"), MF_STRING, t->nextId++, "Inside"); },
     true},
    {"menu added to the bar",
     [](HostTree* t) {
         HMENU bar = GetMenu(g_extensionState.hostWindow);
         AppendMenuA(PopupAt(bar, 1, "&Window"), MF_STRING, t->nextId++, "Tile");
     },
     true},
    {"command became a submenu",
     [](HostTree* t) {
         DeleteMenu(t->edit, t->paste, MF_BYCOMMAND);
         AppendMenuA(PopupAt(t->edit, 1, "&Paste"), MF_STRING, t->nextId++, "Special");
     },
     true},
};

// A refresh walks only the host menus that changed since the last one, and does no toolkit work
// when none did; what it gives is what a walk of every menu gives.
TEST_F(MirrorTest, ARefreshAfterAHostChangeGivesWhatAWalkOfEveryMenuGives)
{
    for (const HostChange& change : kHostChanges) {
        SCOPED_TRACE(change.name);
        HostTree tree = BuildTree();
        CountingFrame* frame = new CountingFrame;
        CountingFrame* walkingFrame = new CountingFrame;
        {
            MenuMirror mirror(frame);
            MenuMirror walking(walkingFrame);
            mirror.RefreshMenuMirror();
            walking.RefreshMenuMirror();
            change.apply(&tree);
            frame->m_setMenuBarCalls = 0;
            mirror.RefreshMenuMirror();
            walking.ForgetHostMenus();
            walking.RefreshMenuMirror();
            EXPECT_EQ(Dump(mirror, false), Dump(walking, false));
            EXPECT_EQ(frame->m_setMenuBarCalls, change.detaches ? 2 : 0);
            EXPECT_EQ(frame->GetMenuBar(), mirror.m_mirrorMenuBar);
        }
        frame->Destroy();
        walkingFrame->Destroy();
    }
}

TEST_F(MirrorTest, LongPathsGiveIdentifiersBeyondTheToolkitsOwnRange)
{
    HMENU camera = Popup(m_bar, "&Camera");
    HMENU views = Popup(camera, "&Standard Views");
    Command(views, "Isometric From The Back Left");
    const int id = MenuMirror::MenuPathId("&Camera/&Standard Views/Isometric From The Back Left");
    ASSERT_GT(id, 0x7FFF);
    EXPECT_EQ(m_mirror->LookupMenuId("Camera/Standard Views/Isometric From The Back Left"), id);
    wxMenu* parent = nullptr;
    EXPECT_NE(m_mirror->m_mirrorMenuBar->FindItem(id, &parent), nullptr);
    EXPECT_EQ(parent, ItemAt(Mirrored("&Camera"), 0)->GetSubMenu());
}

TEST_F(MirrorTest, AHostWithoutMenuGivesAnEmptyMirror)
{
    SetMenu(m_host, nullptr);
    EXPECT_EQ(m_mirror->RefreshMenuMirror(), -1);
    ASSERT_NE(m_mirror->m_mirrorMenuBar, nullptr);
    EXPECT_EQ(m_mirror->m_mirrorMenuBar->GetMenuCount(), 0u);
    EXPECT_EQ(m_mirror->LookupMenuId("Edit/Copy"), 0);
}

TEST_F(MirrorTest, FindersRefuseNullMenusEmptyLabelsAndIdentifiersBelowOne)
{
    HMENU edit = Popup(m_bar, "&Edit");
    Command(edit, "&Copy\tCtrl+C");
    m_mirror->RefreshMenuMirror();
    wxMenu* mirror = Mirrored("&Edit");
    wxMenu* parent = mirror;
    EXPECT_EQ(MenuMirror::FindItemIdByLabel(nullptr, "Copy"), -1);
    EXPECT_EQ(MenuMirror::FindItemIdByLabel(mirror, ""), -1);
    EXPECT_EQ(MenuMirror::FindItemIdByLabel(mirror, "copy"), -1);
    EXPECT_EQ(MenuMirror::FindItemIdByLabel(mirror, "&Copy\tanything"), 4447);
    EXPECT_EQ(MenuMirror::FindItemById(mirror, 0, &parent), nullptr);
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(MenuMirror::FindItemById(nullptr, 4447, &parent), nullptr);
    EXPECT_EQ(MenuMirror::FindItemById(mirror, 4447, &parent), ItemAt(mirror, 0));
    EXPECT_EQ(parent, mirror);
}

TEST_F(MirrorTest, HostReadersReadTheLiveMenus)
{
    HMENU extras = Popup(m_bar, "E&xtras");
    HMENU edit = Popup(m_bar, "&Edit");
    const UINT copy = Command(edit, "&Copy\tCtrl+C");
    HMENU deeper = Popup(edit, "&More");
    const UINT deep = Command(deeper, "&Deep && Down");
    Command(m_bar, "&Help");

    // Only the first character of the name counts, anywhere in an entry's text.
    EXPECT_EQ(HostMenuReader::FindHostSubMenu(nullptr, "Edit"), extras);
    EXPECT_EQ(HostMenuReader::FindHostSubMenu(nullptr, "dit"), edit);
    EXPECT_EQ(HostMenuReader::FindHostSubMenu(nullptr, "H"), nullptr);
    EXPECT_EQ(HostMenuReader::FindHostSubMenu(nullptr, "Q"), nullptr);
    EXPECT_EQ(HostMenuReader::FindHostSubMenu(nullptr, ""), nullptr);
    EXPECT_EQ(HostMenuReader::FindHostSubMenu(edit, "M"), deeper);

    EXPECT_EQ(Utf8(HostMenuReader::HostMenuLabelById(nullptr, copy)), "Copy");
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuLabelById(nullptr, deep)), "Deep & Down");
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuLabelById(nullptr, 9999)), "");
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuTextByPosition(edit, 1)), "More");
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuTextByPosition(edit, 2)), "");

    EXPECT_EQ(HostMenuReader::HostMenuItemCount(nullptr), 0);
    EXPECT_EQ(HostMenuReader::HostMenuItemCount(edit), 2);
    EXPECT_EQ(HostMenuReader::HostMenuItemCount(reinterpret_cast<HMENU>(0x5150)), 0);

    SetMenu(m_host, nullptr);
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuLabelById(nullptr, copy)), "");
    EXPECT_EQ(HostMenuReader::FindHostSubMenu(nullptr, "Edit"), nullptr);
}

}  // namespace
