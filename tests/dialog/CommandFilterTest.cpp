// The filter above the command tree: which commands a filter text lets through, the tree it
// leaves, the selection across filters, and its keys in the dialog, typed through the X server.
#include "tests/dialog/PanelHarness.h"
#include "tests/dialog/RealInput.h"

#include "bindings/CommandFilter.h"
#include "bindings/KeyBinderDialog.h"
#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfileArray.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

using Panel = wxKeyConfigPanel;

// One filter text tried against one command, given by its label and its menu path.
struct MatchCase {
    const char* label;
    const char* path;
    const char* filter;
    bool shown;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// MatchCase. It makes a failing case show its filter and path instead of raw bytes.
void PrintTo(const MatchCase& c, std::ostream* out)
{
    *out << '"' << c.filter << "\" on " << c.path;
}

class FilterMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(FilterMatchTest, EveryWordMustOccurInTheLabelOrThePath)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(c.shown, CommandFilter(c.filter).Matches(c.label, c.path));
}

// The filter is split at white space, case is ignored and "&" is dropped. So "copy  edit" finds
// Copy in the label and Edit in the path, while "copy/edit" is one word that occurs in neither.
// "c&o&py &" comes down to "copy", but "save&close" becomes "saveclose", which does not occur in
// "Save & Close".
INSTANTIATE_TEST_SUITE_P(
    Texts, FilterMatchTest,
    testing::Values(MatchCase{"Copy", "Edit/Copy", "", true},
                    MatchCase{"Copy", "Edit/Copy", " \t ", true},
                    MatchCase{"Copy", "Edit/Copy", "COPY", true},
                    MatchCase{"Copy", "Edit/Copy", "op", true},
                    MatchCase{"Copy", "Edit/Copy", "edit", true},
                    MatchCase{"Copy", "Edit/Copy", "copy  edit", true},
                    MatchCase{"Copy", "Edit/Copy", "edit/copy", true},
                    MatchCase{"Copy", "Edit/Copy", "copy/edit", false},
                    MatchCase{"Copy", "Edit/Copy", "copy paste", false},
                    MatchCase{"Copy", "Edit/Copy", "&Copy", true},
                    MatchCase{"Copy", "Edit/Copy", "c&o&py &", true},
                    MatchCase{"Save & Close", "File/Save & Close", "save close", true},
                    MatchCase{"Save & Close", "File/Save & Close", "save&close", false},
                    MatchCase{"Paste In Place", "Edit/Paste In Place", "in place", true},
                    MatchCase{"Paste In Place", "Edit/Paste In Place", "inplace", false},
                    MatchCase{"Options(O)", "Window/Options(O)", "options(o)", true},
                    // A label shown for a profile's command need not be part of its path.
                    MatchCase{"Copy", "Generic", "copy", true},
                    MatchCase{"Copy", "Generic", "generic", true}));

// The tree as a user sees it: an expanded node lists its children in braces, a collapsed one
// with children shows "[+]".
wxString Describe(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    wxString text = tree->GetItemText(node);
    // Leaves are told apart before the expansion check, so "[+]" appears on nodes that do have
    // children.
    if (!tree->ItemHasChildren(node))
        return text;
    if (!tree->IsExpanded(node))
        return text + "[+]";
    // The cookie holds the position in the enumeration, so GetFirstChild and GetNextChild must
    // share it. Each recursive call has its own.
    wxTreeItemIdValue cookie;
    wxString children;
    for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk();
         child = tree->GetNextChild(node, cookie))
        children << (children.empty() ? "" : ",") << Describe(tree, child);
    // An expanded Edit with the leaves Copy and Paste becomes "Edit{Copy,Paste}".
    return text + "{" + children + "}";
}

// Drives the panel's filter and tree without real key input. Controls are looked up by id on each
// use, and Shown() turns the whole tree into one string, so a single comparison covers nodes,
// order and expansion.
class FilteredTreeTest : public testing::Test {
protected:
    wxTreeCtrl* tree() const { return ui.Control<wxTreeCtrl>(Panel::kIdCommands); }
    wxTextCtrl* filter() const { return ui.Control<wxTextCtrl>(Panel::kIdFilter); }

    wxString Shown() const
    {
        // An empty tree has no root item, and asking for the text of an invalid item is an error,
        // so that state is reported as an empty string.
        const wxTreeItemId root = tree()->GetRootItem();
        return root.IsOk() ? Describe(tree(), root) : wxString();
    }

    // Typing changes the field's text, which the toolkit reports as it reports a keystroke.
    void Filter(const wxString& text) { filter()->SetValue(text); }

    PanelHarness ui;
};

struct TreeCase {
    const char* filter;
    const char* shown;
    const char* firstMatch;   // the path Down in the filter moves onto; "" for none
};

void PrintTo(const TreeCase& c, std::ostream* out)
{
    *out << '"' << c.filter << '"';
}

// FilteredTreeTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface and not through TestWithParam.
class FilterTreeCaseTest : public FilteredTreeTest, public testing::WithParamInterface<TreeCase> {};

TEST_P(FilterTreeCaseTest, ShowsTheMatchesBelowTheirMenusAllExpanded)
{
    Filter(GetParam().filter);
    EXPECT_EQ(GetParam().shown, Shown());
    const wxTreeItemId first = ui.Panel()->FirstMatch();
    // An empty firstMatch stands for no match at all. The test must stop here, since there is no
    // node to look up.
    if (*GetParam().firstMatch == '\0') {
        EXPECT_FALSE(first.IsOk());
        return;
    }
    // FirstMatch() must be the very node found by path, not merely one with the same label.
    EXPECT_TRUE(first.IsOk() && first == ui.Node(GetParam().firstMatch));
    EXPECT_EQ(nullptr, ui.Panel()->GetSelectedCommand()) << "filtering selects nothing";
}

// A menu is kept when something below it matches, and siblings that do not match go: "a" keeps
// Save, Paste and Select All but drops Open, Recent and Copy. Word order does not matter, as "all
// select" shows. With an empty filter the menus are collapsed again and the first match is the
// first command, File/Open.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterTreeCaseTest,
    testing::Values(TreeCase{"copy", "Menu bar{Edit{Copy}}", "Edit/Copy"},
                    TreeCase{"EDIT", "Menu bar{Edit{Copy,Paste,Select All}}", "Edit/Copy"},
                    TreeCase{"one", "Menu bar{File{Recent{One}}}", "File/Recent/One"},
                    // One's path runs through Recent, so it is a match of its own.
                    TreeCase{"recent", "Menu bar{File{Recent{One}}}", "File/Recent"},
                    TreeCase{"a", "Menu bar{File{Save},Edit{Paste,Select All}}", "File/Save"},
                    TreeCase{"all select", "Menu bar{Edit{Select All}}", "Edit/Select All"},
                    TreeCase{"zzz", "", ""},
                    TreeCase{"", "Menu bar{File[+],Edit[+]}", "File/Open"}));

TEST_F(FilteredTreeTest, FilteredNodesStandForTheirCommands)
{
    Filter("co");
    ui.SelectNode("Edit/Copy");
    EXPECT_EQ(Texts({"a", "b"}), ui.Shortcuts());
    ui.Type("q");
    ui.Click(Panel::kIdAddKey);
    // ShortcutsOf looks the command up by its id, which shows that the edit made through a
    // filtered node reached the command itself.
    EXPECT_EQ(Texts({"a", "b", "q"}), ui.ShortcutsOf(kMenuCopy));
    ui.SelectNode("Edit");
    EXPECT_EQ(nullptr, ui.Panel()->GetSelectedCommand()) << "a menu carries no command";
}

TEST_F(FilteredTreeTest, ClearingTheFilterShowsTheWholeTreeAgain)
{
    // Taken before any filtering, so the comparison also covers which nodes were expanded at the
    // start.
    const wxString whole = Shown();
    Filter("one");
    Filter("");
    EXPECT_EQ(whole, Shown());
    EXPECT_TRUE(ui.Node("File/Recent/One").IsOk());
    // The filter "one" had to expand Recent to show One, and clearing it must not leave that
    // behind.
    EXPECT_FALSE(tree()->IsExpanded(ui.Node("File/Recent"))) << "a submenu the filter expanded";
}

TEST_F(FilteredTreeTest, AFilterMatchingNothingLeavesAnEmptyTreeAndAddDisabled)
{
    ui.SelectNode("Edit/Copy");
    ui.Type("q");
    // Add has to be enabled first. Otherwise finding it disabled below would say nothing about the
    // filter.
    ASSERT_TRUE(ui.IsEnabled(Panel::kIdAddKey));
    Filter("nothing like it");
    // GetCount() includes the root, so 0 means that the root is gone too.
    EXPECT_EQ(0u, tree()->GetCount());
    EXPECT_EQ(nullptr, ui.Panel()->GetSelectedCommand());
    EXPECT_FALSE(ui.IsEnabled(Panel::kIdAddKey));
    EXPECT_TRUE(ui.Shortcuts().empty());
    EXPECT_EQ("", ui.Panel()->DescriptionText());
    EXPECT_EQ("q", ui.KeyText()) << "the filter leaves the key field alone";
}

TEST_F(FilteredTreeTest, TheSelectionStaysWhileItsCommandIsShown)
{
    ui.SelectNode("Edit/Copy");
    // Selecting a node chooses shortcut 0 by itself. Choosing 1 makes a reload of the shortcut
    // list visible, because a reload would put the choice back to 0.
    ui.SelectShortcut(1);
    // Two filters in a row, both of which show Copy, so the selection has to survive more than one
    // change of the tree.
    Filter("c");
    Filter("cop");
    EXPECT_EQ("Copy", tree()->GetItemText(tree()->GetSelection()));
    EXPECT_EQ(Texts({"a", "b"}), ui.Shortcuts());
    EXPECT_EQ(1, ui.SelectedShortcut()) << "the shortcut chosen stays chosen";
}

// Add must bind only what is shown selected; the selection comes back with its command.
TEST_F(FilteredTreeTest, AHiddenSelectionIsDroppedAndComesBackWithItsCommand)
{
    ui.SelectNode("Edit/Copy");
    ui.Type("q");
    Filter("paste");
    EXPECT_EQ(nullptr, ui.Panel()->GetSelectedCommand());
    EXPECT_FALSE(ui.IsEnabled(Panel::kIdAddKey));
    Filter("");
    // A missing selection gives 0 here, so the test fails with a message instead of calling
    // through a null pointer.
    ASSERT_EQ(kMenuCopy, ui.Panel()->GetSelectedCommand()
                             ? ui.Panel()->GetSelectedCommand()->GetId()
                             : 0);
    EXPECT_EQ(Texts({"a", "b"}), ui.Shortcuts());
    // The "q" typed before filtering is still in the key field, so Add becomes available again
    // without more typing.
    EXPECT_TRUE(ui.IsEnabled(Panel::kIdAddKey));
    EXPECT_TRUE(tree()->IsExpanded(ui.Node("Edit"))) << "the selection is in view";
}

TEST_F(FilteredTreeTest, ANodeChosenWhileTheSelectionWasHiddenIsKept)
{
    ui.SelectNode("Edit/Copy");
    Filter("save");
    ui.SelectNode("File/Save");
    // Clearing the filter could bring back Copy, the selection hidden by "save", but the node
    // chosen in the meantime takes precedence.
    Filter("");
    EXPECT_EQ("Save", tree()->GetItemText(tree()->GetSelection()));
    EXPECT_EQ(Texts({"d", "e", "f"}), ui.Shortcuts());
}

TEST_F(FilteredTreeTest, TheFilterStandsBetweenTheLabelAndTheTree)
{
    wxWindow* label = wxWindow::FindWindowByLabel("Filter:", ui.Panel());
    ASSERT_TRUE(label);
    const wxRect field = filter()->GetRect();
    EXPECT_LT(label->GetRect().GetRight(), field.x);
    EXPECT_EQ(tree()->GetRect().x, label->GetRect().x);
    EXPECT_EQ(tree()->GetRect().GetRight(), field.GetRight());
    // GetBottom() is the last row inside the rectangle, hence the extra 1. A field ending at row
    // 29 and a tree starting at row 35 have 5 rows between them.
    EXPECT_EQ(5, tree()->GetRect().y - field.GetBottom() - 1);
}

// ---- the keys, typed into the dialog ----------------------------------------------------

class FilterKeysTest : public testing::Test {
protected:
    // The order matters: the profile is made from the frame's menu bar, and the dialog takes both
    // the profiles and the frame, so the dialog comes last.
    FilterKeysTest() : frame(new wxFrame(nullptr, wxID_ANY, "never shown")), dialog(nullptr)
    {
        frame->SetMenuBar(PanelHarness::MakeMenuBar());
        profiles.Add(PanelHarness::MakeStandardProfile(frame->GetMenuBar()));
        dialog = new KeyBinderDialog(profiles, frame, "User Keyboard Commands",
                                     PanelHarness::kAllFlags);
        // Shown without a modal loop, so the constructor returns and the test body can send keys
        // and wait for their effect.
        dialog->Show();
    }

    ~FilterKeysTest() override
    {
        // The dialog goes before its parent frame. Deleting the frame first would delete the
        // dialog with it and leave this pointer dangling.
        dialog->Destroy();
        delete frame;
    }

    wxWindow* Find(int id) const { return dialog->GetPanel()->FindWindow(id); }
    wxTextCtrl* filter() const { return wxDynamicCast(Find(Panel::kIdFilter), wxTextCtrl); }
    wxTreeCtrl* tree() const { return wxDynamicCast(Find(Panel::kIdCommands), wxTreeCtrl); }

    // Keys sent through the X server take effect later, when their events are processed, so the
    // focus is polled instead of read once.
    bool FocusIs(int id) const
    {
        return RealInput::WaitFor([this, id] { return wxWindow::FindFocus() == Find(id); });
    }

    wxFrame* frame;
    wxKeyProfileArray profiles;
    KeyBinderDialog* dialog;
};

TEST_F(FilterKeysTest, CtrlFFindsTheFilterFromEveryControl)
{
    // The ids come from different enumerations. Casting them to int gives the list one element
    // type, without which the loop does not compile.
    for (int from : {int(Panel::kIdCommands), int(Panel::kIdKeyField), int(Panel::kIdShortcuts),
                     int(wxID_APPLY)}) {
        ASSERT_TRUE(RealInput::Focus(Find(from))) << from;
        RealInput::Press('F', wxMOD_CONTROL);
        EXPECT_TRUE(FocusIs(Panel::kIdFilter)) << "from " << from;
    }
    wxTextCtrl* field = wxDynamicCast(Find(Panel::kIdKeyField), wxTextCtrl);
    // The key field turns key presses into text, so a Ctrl+F that was not caught before reaching
    // it would be visible here.
    EXPECT_EQ("", field->GetValue()) << "Ctrl+F typed into the key field";
}

TEST_F(FilterKeysTest, TypingFiltersAndDownMovesOntoTheFirstCommandShown)
{
    ASSERT_TRUE(RealInput::Focus(Find(Panel::kIdCommands)));
    RealInput::Press('F', wxMOD_CONTROL);
    ASSERT_TRUE(FocusIs(Panel::kIdFilter));
    RealInput::Type("past");
    // Down must not be sent before the typed text has arrived, or it would act on a tree that is
    // not yet filtered down to Paste.
    ASSERT_TRUE(RealInput::WaitFor([this] { return filter()->GetValue() == "past"; }));
    RealInput::Press(WXK_DOWN);
    ASSERT_TRUE(FocusIs(Panel::kIdCommands));
    EXPECT_EQ("Paste", tree()->GetItemText(tree()->GetSelection()));
    wxListBox* shortcuts = wxDynamicCast(Find(Panel::kIdShortcuts), wxListBox);
    EXPECT_EQ(Texts({"c", "x"}), shortcuts->GetStrings());
}

TEST_F(FilterKeysTest, DownWithNothingShownStaysInTheFilter)
{
    ASSERT_TRUE(RealInput::Focus(filter()));
    RealInput::Type("zzz");
    ASSERT_TRUE(RealInput::WaitFor([this] { return filter()->GetValue() == "zzz"; }));
    RealInput::Press(WXK_DOWN);
    // The condition is never true, so this just lets events run until the time limit. Without the
    // pause the check below could pass before a wrong focus change had a chance to happen.
    RealInput::WaitFor([] { return false; }, 200);
    EXPECT_EQ(filter(), wxWindow::FindFocus());
}

TEST_F(FilterKeysTest, EscapeClearsTheFilterThenClosesTheDialog)
{
    ASSERT_TRUE(RealInput::Focus(filter()));
    RealInput::Type("copy");
    ASSERT_TRUE(RealInput::WaitFor([this] { return filter()->GetValue() == "copy"; }));
    RealInput::Press(WXK_ESCAPE);
    EXPECT_TRUE(RealInput::WaitFor([this] { return filter()->GetValue().empty(); }));
    // Gives a wrongly closing dialog time to do so before IsShown() is checked. The first Escape
    // must be used up by clearing the text.
    RealInput::WaitFor([] { return false; }, 200);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(FindTreeNode(tree(), "File/Recent/One").IsOk()) << "the whole tree is back";
    RealInput::Press(WXK_ESCAPE);
    EXPECT_TRUE(RealInput::WaitFor([this] { return !dialog->IsShown(); }))
        << "Escape in an empty filter closes the dialog";
}

} // namespace
