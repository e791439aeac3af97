// The mirror against live menus of the Win32 stand-in: what a refresh builds, what a later
// refresh changes after the host changed its menus, and what the host-menu readers read.
#include "host/ExtensionState.h"
#include "menu/HostMenuReader.h"
#include "menu/MenuMirror.h"
#include "platform/standin.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <string>
#include <vector>

namespace {

// The toolkit needs the display; any toolkit assertion fails the running test.
class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "menu_mirror_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "the toolkit needs a display";
        wxSetAssertHandler(FailOnAssert);
    }
    void TearDown() override { wxEntryCleanup(); }

private:
    static void FailOnAssert(const wxString& file, int line, const wxString&, const wxString& cond,
                             const wxString& message)
    {
        ADD_FAILURE_AT(file.utf8_string().c_str(), line)
            << cond.utf8_string() << ": " << message.utf8_string();
    }
};

const ::testing::Environment* const g_toolkit =
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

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
        m_frame = new wxFrame(nullptr, wxID_ANY, "mirror");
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

    void Relabel(HMENU menu, int position, const char* text)
    {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = const_cast<char*>(text);
        SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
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

    // Everything about the mirror that a refresh could change, items by identity included.
    std::string Dump() const
    {
        std::string dump;
        for (size_t i = 0; i < m_mirror->m_mirrorMenuBar->GetMenuCount(); ++i) {
            dump += Utf8(m_mirror->m_mirrorMenuBar->GetMenuLabel(i)) + "\n";
            DumpMenu(m_mirror->m_mirrorMenuBar->GetMenu(i), "  ", &dump);
        }
        for (const auto& entry : m_mirror->m_hostCommandIds)
            dump += std::to_string(entry.first) + "->" + std::to_string(entry.second) + "\n";
        return dump;
    }

    void DumpMenu(wxMenu* menu, const std::string& indent, std::string* dump) const
    {
        for (wxMenuItem* item : menu->GetMenuItems()) {
            *dump += indent + std::to_string(reinterpret_cast<uintptr_t>(item)) + " " +
                     std::to_string(item->GetId()) + " [" + Utf8(m_mirror->ItemText(item)) + "] [" +
                     Utf8(item->GetItemLabel()) + "] " + (item->IsEnabled() ? "on" : "off") + "\n";
            if (item->GetSubMenu())
                DumpMenu(item->GetSubMenu(), indent + "  ", dump);
        }
    }

    HWND m_host = nullptr;
    HMENU m_bar = nullptr;
    wxFrame* m_frame = nullptr;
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
    EXPECT_EQ(Utf8(copy->GetItemLabel()), "&Copy\tCtrl+Shift+C");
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
    Command(edit, "12");
    Popup(edit, "1 ");
    Popup(m_bar, "");
    m_mirror->RefreshMenuMirror();
    const std::string first = Dump();
    // Labels holding "&&" or a trailing "(&T)" are found again by label, as item labels are
    // stripped: no second submenu entry appears.
    EXPECT_EQ(m_mirror->RefreshMenuMirror(), 3);
    EXPECT_EQ(Dump(), first);
    // Entries whose label comes out empty are not mirrored at all.
    EXPECT_EQ(Texts(Mirrored("&Edit")),
              (std::vector<std::string>{"Undo", "&Copy\tCtrl+Shift+Whatever", "Locked", "Items",
                                        "Component", "Fish && Chips", "Tools(&T)"}));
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

// "Edit/ah" and "Edit/hb" give the same identifier. When the host renames "ah" to "hb", the item
// found under that identifier takes the new text, and the item that already carried the label
// "hb" (under another identifier, as "hb(&Q)") is dropped with its map entry.
TEST_F(MirrorTest, AnItemRelabelledUnderItsIdentifierReplacesTheItemOfThatLabel)
{
    HMENU edit = Popup(m_bar, "&Edit");
    const UINT ah = Command(edit, "ah");
    const UINT hbq = Command(edit, "hb(&Q)");
    m_mirror->RefreshMenuMirror();
    const int id = MenuMirror::MenuPathId("&Edit/ah");
    const int otherId = MenuMirror::MenuPathId("&Edit/hb(&Q)");
    ASSERT_EQ(id, MenuMirror::MenuPathId("&Edit/hb"));
    wxMenuItem* item = ItemAt(Mirrored("&Edit"), 0);
    ASSERT_EQ(item->GetId(), id);
    ASSERT_EQ(HostIdOf(otherId), static_cast<int>(hbq));

    Relabel(edit, 0, "hb");
    DeleteMenu(edit, 1, MF_BYPOSITION);
    m_mirror->RefreshMenuMirror();
    ASSERT_EQ(Texts(Mirrored("&Edit")), (std::vector<std::string>{"hb"}));
    EXPECT_EQ(ItemAt(Mirrored("&Edit"), 0), item);
    EXPECT_EQ(item->GetId(), id);
    EXPECT_EQ(HostIdOf(id), static_cast<int>(ah));
    EXPECT_EQ(HostIdOf(otherId), -1);
}

// "Tools(&T)" has the label "Tools" but another path, so another identifier: the submenu found
// by label is brought up to date, and its item is re-keyed to the new path.
TEST_F(MirrorTest, ASubmenuFoundByLabelUnderAnotherIdentifierIsReused)
{
    HMENU edit = Popup(m_bar, "&Edit");
    HMENU tools = Popup(edit, "&Tools");
    const UINT one = Command(tools, "One");
    m_mirror->RefreshMenuMirror();
    wxMenuItem* entry = ItemAt(Mirrored("&Edit"), 0);
    wxMenuItem* oneItem = entry->GetSubMenu()->FindItemByPosition(0);
    const int oldOneId = MenuMirror::MenuPathId("&Edit/&Tools/One");

    Relabel(edit, 0, "Tools(&T)");
    Command(tools, "Two");
    m_mirror->RefreshMenuMirror();
    ASSERT_EQ(Mirrored("&Edit")->GetMenuItemCount(), 1u);
    EXPECT_EQ(ItemAt(Mirrored("&Edit"), 0), entry);
    EXPECT_EQ(Texts(entry->GetSubMenu()), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(entry->GetSubMenu()->FindItemByPosition(0), oneItem);
    const int newOneId = MenuMirror::MenuPathId("&Edit/Tools(&T)/One");
    EXPECT_EQ(oneItem->GetId(), newOneId);
    EXPECT_EQ(HostIdOf(newOneId), static_cast<int>(one));
    EXPECT_EQ(HostIdOf(oldOneId), -1);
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

    EXPECT_EQ(Utf8(HostMenuReader::HostMenuTextById(nullptr, copy)), "Copy\tCtrl+C");
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuTextById(nullptr, deep)), "Deep  Down");
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuTextById(nullptr, 9999)), "");
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuTextByPosition(edit, 1)), "More");
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuTextByPosition(edit, 2)), "");

    EXPECT_EQ(HostMenuReader::HostMenuItemCount(nullptr), 0);
    EXPECT_EQ(HostMenuReader::HostMenuItemCount(edit), 2);
    EXPECT_EQ(HostMenuReader::HostMenuItemCount(reinterpret_cast<HMENU>(0x5150)), 0);

    SetMenu(m_host, nullptr);
    EXPECT_EQ(Utf8(HostMenuReader::HostMenuTextById(nullptr, copy)), "");
    EXPECT_EQ(HostMenuReader::FindHostSubMenu(nullptr, "Edit"), nullptr);
}

}  // namespace
