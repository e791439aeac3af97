/*
 * Runs the menu walker over small menu bars and compares the outcome with literal expectations.
 * One walker records its callbacks, which pins down the order, the nesting and the data flow. The
 * other walkers are judged by what they leave behind: commands, combo box and list box categories,
 * tree nodes or trace lines. Helpers flatten a control into one string, so that a single
 * comparison covers its texts, ids and order. The trace tests share one global log capture and
 * clear it just before their walk.
 */
#include "bindings/wxCmdArray.h"
#include "bindings/wxExComboItemData.h"
#include "bindings/wxExTreeItemData.h"
#include "bindings/wxMenuCmd.h"
#include "bindings/wxMenuComboListWalker.h"
#include "bindings/wxMenuShortcutWalker.h"
#include "bindings/wxMenuTreeWalker.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/TestMenus.h"
#include "tests/bindings/TraceLog.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace {

// Records every callback with the level, the data it was given and the data it returned, so
// that the data flow and the nesting show in the record. Each returned datum names the call
// that made it.
class RecordingWalker : public wxMenuWalker {
public:
    explicit RecordingWalker(const std::map<wxMenu*, wxString>& menuNames)
        : m_menuNames(menuNames)
    {
    }

    std::vector<wxString> m_record;

protected:
    void* OnMenuWalk(wxMenuBar*, wxMenu* menu, void* data) override
    {
        // at() throws for a menu the test gave no name, so a visit to an unexpected menu cannot
        // pass unnoticed.
        return Note(wxString::Format("walk %s", m_menuNames.at(menu)), data);
    }
    void* OnMenuItemWalk(wxMenuBar*, wxMenuItem* item, void* data, const wxString& path) override
    {
        return Note(wxString::Format("item %s", path), data);
    }
    void OnMenuExit(wxMenuBar*, wxMenu* menu, void* data) override
    {
        m_record.push_back(wxString::Format("exit %s %d <%s>", m_menuNames.at(menu), m_level,
                                            Name(data)));
    }
    void ReleaseWalkData(void* data) override
    {
        m_record.push_back(wxString::Format("release %d <%s>", m_level, Name(data)));
    }

private:
    // Numbers the new datum by the calls noted so far, so the first returns "d1" and the eleventh
    // "d11". Exits and releases return nothing and use up no number.
    void* Note(const wxString& call, void* data)
    {
        m_data.push_back(wxString::Format("d%zu", m_data.size() + 1));
        m_record.push_back(wxString::Format("%s %d <%s> -> %s", call, m_level, Name(data),
                                            m_data.back()));
        return &m_data.back();
    }
    // The walks here start with null data, so "null" in the record marks a callback that got the
    // start value.
    static wxString Name(void* data) { return data ? *static_cast<wxString*>(data) : "null"; }

    // A copy, so that a test can pass a braced temporary.
    const std::map<wxMenu*, wxString> m_menuNames;
    // A deque keeps its elements in place on push_back. The walker holds pointers to earlier names
    // during the whole walk, and a vector that grew would leave them dangling.
    std::deque<wxString> m_data;
};

TEST(MenuWalker, CallsBackInWalkOrder)
{
    wxMenu* sub = new wxMenu;
    sub->Append(3, "x");
    wxMenu* menu = new wxMenu;
    menu->Append(1, "a");
    menu->AppendSeparator();
    menu->Append(5, "\tCtrl+E");   // an accelerator alone: the label is empty
    menu->Append(2, "S", sub);
    menu->Append(4, "b");
    wxMenuBar bar;
    bar.Append(menu, "&M");

    RecordingWalker walker({{menu, "M"}, {sub, "S"}});
    walker.Walk(&bar, nullptr);
    // Every entry of M starts from d1, the menu's own datum, and not from the entry before it. The
    // separator (d4) and the item with the empty label (d5) still get a menu callback but no item
    // callback. The submenu starts from d7, the datum of its item "S". Data is released innermost
    // first. The submenu's exit comes twice with the same datum, the top-level menu's once, so an
    // OnMenuExit that changes state must allow for both.
    const std::vector<wxString> expected = {
        "walk M 1 <null> -> d1",
        "walk M 1 <d1> -> d2", "item M/a 1 <d2> -> d3", "release 1 <d3>", "release 1 <d2>",
        "walk M 1 <d1> -> d4", "release 1 <d4>",
        "walk M 1 <d1> -> d5", "release 1 <d5>",
        "walk M 1 <d1> -> d6", "item M/S 1 <d6> -> d7",
        "walk S 2 <d7> -> d8", "item M/S/x 2 <d8> -> d9", "release 2 <d9>", "release 2 <d8>",
        "exit S 2 <d7>", "exit S 2 <d7>", "release 1 <d7>", "release 1 <d6>",
        "walk M 1 <d1> -> d10", "item M/b 1 <d10> -> d11", "release 1 <d11>", "release 1 <d10>",
        "exit M 1 <d1>",
        "release 0 <d1>",
    };
    EXPECT_EQ(walker.m_record, expected);
    EXPECT_EQ(walker.GetLevel(), 0);
}

TEST(MenuWalker, EmptyBarOrNoBarGivesNoCallbacks)
{
    // With no names in the map, a visit to any menu would throw. Neither walk may even release its
    // null start value.
    RecordingWalker walker({});
    wxMenuBar bar;
    walker.Walk(&bar, nullptr);
    walker.Walk(nullptr, nullptr);
    EXPECT_TRUE(walker.m_record.empty());
}

TEST(MenuShortcutWalker, MakesACommandForEveryItem)
{
    // Declared before the commands, so the bar outlives them; they point at its items.
    std::unique_ptr<wxMenuBar> bar(MakeFileBar());
    wxCmdArray commands;
    wxMenuShortcutWalker walker(&commands);
    walker.Walk(bar.get(), nullptr);
    EXPECT_EQ(walker.GetLevel(), 0);

    // Depth first: the submenu item "Recent" gets a command of its own, ahead of the commands of
    // its contents.
    const struct {
        const char* description;
        const char* name;
        int id;
    } expected[] = {
        {"File/Open", "Open", kIdOpen}, {"File/Recent", "Recent", kIdRecent},
        {"File/Recent/One", "One", kIdOne}, {"File/Save", "Save", kIdSave},
    };
    // Stops the test here on a wrong count, before the loop indexes four entries.
    ASSERT_EQ(commands.GetCount(), 4);
    for (int n = 0; n < 4; ++n) {
        const wxMenuCmd* cmd = static_cast<wxMenuCmd*>(commands.Item(n));
        EXPECT_EQ(cmd->GetDescription(), expected[n].description);
        EXPECT_EQ(cmd->GetName(), expected[n].name);
        EXPECT_EQ(cmd->GetId(), expected[n].id);
        EXPECT_EQ(cmd->GetMenuItem(), bar->FindItem(expected[n].id));
        // "Open" has the accelerator text "Ctrl+O", yet its command starts without a shortcut.
        EXPECT_EQ(cmd->GetShortcutCount(), 0);
    }
}

TEST(MenuWalker, TracesEachStepWithItsLevel)
{
    std::unique_ptr<wxMenuBar> bar(MakeFileBar());
    // The toolkit keeps a top-level menu's title and its label in the bar together.
    const wxString fileTitle = bar->GetMenu(0)->GetTitle();
    // The submenu's title now differs from its item's label "Recent", so the expected lines show
    // which of the two each step prints.
    bar->FindItem(kIdRecent)->GetSubMenu()->SetTitle("Recent menu");
    wxCmdArray commands;
    wxMenuShortcutWalker walker(&commands);
    // Drops the lines that earlier tests and the setup above may have logged.
    TraceLog::Active().Clear();
    walker.Walk(bar.get(), nullptr);
    const wxString expected[] = {
        "wxMenuWalker::Walk - walking on [File] at level [1]",
        "wxMenuWalker::WalkMenu - walking on [" + fileTitle + "] at level [1]",
        "wxMenuWalker::WalkMenuItem - walking on [Open] at level [1]",
        "wxMenuWalker::WalkMenuItem - walking on [Recent] at level [1]",
        "wxMenuWalker::WalkMenuItem - recursing on [Recent]",
        "wxMenuWalker::WalkMenu - walking on [Recent menu] at level [2]",
        "wxMenuWalker::WalkMenuItem - walking on [One] at level [2]",
        "wxMenuWalker::WalkMenuItem - walking on [Save] at level [1]",
    };
    EXPECT_EQ(TraceLog::Active().Messages(wxLOG_Debug),
              wxArrayString(std::size(expected), expected));
    EXPECT_EQ(walker.GetLevel(), 0);
}

// The toolkit's controls need a parent window.
class ControlWalkerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_frame = new wxFrame(nullptr, wxID_ANY, "walkers"); }
    static void TearDownTestSuite() { delete s_frame; }

    // Static because the suite's setup is: one frame serves all tests of the suite, so each test
    // destroys the controls it adds.
    static wxFrame* s_frame;
};

wxFrame* ControlWalkerTest::s_frame = nullptr;

// "File | Recent" holds "Old" (a submenu), then "Last"; "More" (a submenu) follows, then
// "Tail". Leaving a submenu drops two categories from the trail, so "Last" is filed under
// "File" and "Tail" under a category without a name.
wxMenuBar* MakeNestedFileBar()
{
    // Inner menus are built first, since each Append hands the submenu to its parent. The caller
    // owns the returned bar and, through it, everything below.
    wxMenu* old = new wxMenu;
    old->Append(kIdOlder, "Older");
    wxMenu* more = new wxMenu;
    more->Append(kIdDeep, "Deep");
    wxMenu* recent = new wxMenu;
    recent->Append(kIdOne, "One");
    // Inside "Old" the trail is "File | Recent | Old". The two exit callbacks cut it back to
    // "File", where "Last" lands.
    recent->Append(kIdOld, "Old", old);
    recent->Append(kIdLast, "Last");
    // The trail is still "File" here, so "Deep" goes to "File | More". Two more exits empty the
    // trail, which leaves "[]" for "Tail".
    recent->Append(kIdMore, "More", more);
    recent->Append(kIdTail, "Tail");
    wxMenu* file = new wxMenu;
    file->Append(kIdOpen, "&Open");
    file->Append(kIdRecent, "Recent", recent);
    file->Append(kIdSave, "Save");
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(file, "&File");
    return bar;
}

// The File bar and a second top-level menu "file": categories are found regardless of case,
// so its items join the "File" category.
wxMenuBar* MakeFileBarWithLowerCaseTwin()
{
    wxMenuBar* bar = MakeFileBar();
    wxMenu* twin = new wxMenu;
    twin->Append(kIdTail, "Quit");
    bar->Append(twin, "file");
    return bar;
}

// Writes each entry as its category and then name#id pairs, in the control's order, such as
// "[File] Open#101 Save#104;". Every entry must carry a wxExComboItemData, and its names and ids
// are parallel: index k in both means the same item.
wxString Categories(wxControlWithItems* control)
{
    wxString text;
    for (unsigned n = 0; n < control->GetCount(); ++n) {
        const wxExComboItemData* data =
            static_cast<wxExComboItemData*>(control->GetClientObject(n));
        text << "[" << control->GetString(n) << "]";
        for (size_t k = 0; k < data->GetNames().size(); ++k)
            text << " " << data->GetNames()[k] << "#" << data->GetIds()[k];
        text << ";";
    }
    return text;
}

TEST_F(ControlWalkerTest, ComboListWalkerFilesItemsByCategoryTrail)
{
    // A submenu item becomes a category and is not listed among its parent's names, so "Recent" is
    // absent from the names of "File".
    const struct {
        wxMenuBar* (*make)();
        wxString categories;
    } cases[] = {
        {MakeFileBar, "[File] Open#101 Save#104;[File | Recent] One#103;"},
        {MakeNestedFileBar,
         "[File] Open#101 Last#107 Save#104;[File | Recent] One#103;"
         "[File | Recent | Old] Older#106;[File | More] Deep#109;[] Tail#110;"},
        {MakeFileBarWithLowerCaseTwin,
         "[File] Open#101 Save#104 Quit#110;[File | Recent] One#103;"},
    };
    wxComboBox* combo = new wxComboBox(s_frame, wxID_ANY, "", wxDefaultPosition,
                                       wxDefaultSize, 0, nullptr, wxCB_READONLY);
    wxListBox* list = new wxListBox(s_frame, wxID_ANY);
    for (const auto& c : cases) {
        std::unique_ptr<wxMenuBar> bar(c.make());
        // The casts give the braced list one element type, without which the loop could not deduce
        // it.
        for (wxControlWithItems* control : {static_cast<wxControlWithItems*>(combo),
                                            static_cast<wxControlWithItems*>(list)}) {
            // Filling must replace the old content. This entry, or the categories of the previous
            // bar, would otherwise show up in the text.
            control->Append("stale");
            wxMenuComboListWalker walker;
            walker.FillCategories(bar.get(), control);
            EXPECT_EQ(Categories(control), c.categories);
            EXPECT_EQ(walker.GetLevel(), 0);
        }
    }
    combo->Destroy();
    list->Destroy();
}

TEST_F(ControlWalkerTest, ComboListWalkerTracesItsCallbacks)
{
    std::unique_ptr<wxMenuBar> bar(MakeFileBar());
    const wxString file = bar->GetMenu(0)->GetTitle();
    bar->FindItem(kIdRecent)->GetSubMenu()->SetTitle("Recent menu");
    wxListBox* list = new wxListBox(s_frame, wxID_ANY);
    TraceLog::Active().Clear();
    wxMenuComboListWalker walker;
    walker.FillCategories(bar.get(), list);
    list->Destroy();
    // The walk's own lines are checked with the shortcut walker; these are the callbacks'.
    wxArrayString callbacks;
    for (const wxString& line : TraceLog::Active().Messages(wxLOG_Debug)) {
        if (line.StartsWith("wxMenuWalker::On"))
            callbacks.Add(line);
    }
    // A category is appended once: the later callbacks for the File menu find it and add no line.
    // Its name comes from the item's label, hence "File | Recent" although the menu's title is
    // "Recent menu".
    const wxString expected[] = {
        "wxMenuWalker::OnMenuWalk - walking on [" + file + "]",
        "wxMenuWalker::OnMenuWalk - appending [File]",
        "wxMenuWalker::OnMenuWalk - walking on [" + file + "]",
        "wxMenuWalker::OnMenuItemWalk - walking on [Open]",
        "wxMenuWalker::OnMenuWalk - walking on [" + file + "]",
        "wxMenuWalker::OnMenuItemWalk - walking on [Recent]",
        "wxMenuWalker::OnMenuWalk - walking on [Recent menu]",
        "wxMenuWalker::OnMenuWalk - appending [File | Recent]",
        "wxMenuWalker::OnMenuItemWalk - walking on [One]",
        "wxMenuWalker::OnMenuExit - walking on [Recent menu]",
        "wxMenuWalker::OnMenuExit - walking on [Recent menu]",
        "wxMenuWalker::OnMenuWalk - walking on [" + file + "]",
        "wxMenuWalker::OnMenuItemWalk - walking on [Save]",
        "wxMenuWalker::OnMenuExit - walking on [" + file + "]",
    };
    EXPECT_EQ(callbacks, wxArrayString(std::size(expected), expected));
}

// Writes a node as text, "#id" if it has data, and its children in braces, recursively:
// "Recent#102{One#103}". Nodes of top-level menus carry no data and so show no id.
wxString TreeText(wxTreeCtrl* tree, wxTreeItemId node)
{
    wxString text = tree->GetItemText(node);
    if (const wxExTreeItemData* data = static_cast<wxExTreeItemData*>(tree->GetItemData(node)))
        text << "#" << data->GetMenuId();
    if (!tree->ItemHasChildren(node))
        return text;
    // Each level of the recursion needs its own cookie, as it holds the position among this node's
    // children.
    wxTreeItemIdValue cookie;
    text << "{";
    for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk();
         child = tree->GetNextChild(node, cookie))
        text << TreeText(tree, child) << (child == tree->GetLastChild(node) ? "" : ",");
    return text << "}";
}

TEST_F(ControlWalkerTest, TreeWalkerBuildsANodePerMenuAndItem)
{
    wxTreeCtrl* tree = new wxTreeCtrl(s_frame, wxID_ANY);
    const wxTreeItemId root = tree->AddRoot("Menu bar");
    tree->AppendItem(root, "stale");
    std::unique_ptr<wxMenuBar> bar(MakeFileBar());
    // A menu without items must still get its node.
    bar->Append(new wxMenu, "Empty");
    // The second fill starts from a full tree and must give the same text, so old children go
    // while the root and its text stay.
    for (int fill = 0; fill < 2; ++fill) {
        wxMenuTreeWalker walker;
        walker.FillTree(bar.get(), tree, root);
        EXPECT_EQ(TreeText(tree, root), "Menu bar{File{Open#101,Recent#102{One#103},Save#104},Empty}");
        EXPECT_EQ(walker.GetLevel(), 0);
    }
    tree->Destroy();
}

} // namespace
