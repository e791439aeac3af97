// The key configuration panel in a real window: what a user sees and what each action does,
// in tree mode and in list mode, with message boxes and the name dialog answered by script.
#include "tests/dialog/PanelHarness.h"
#include "tests/dialog/ScriptedDialogs.h"

#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfileArray.h"
#include "bindings/wxMenuCmd.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include <memory>
#include <vector>

namespace {

using Panel = wxKeyConfigPanel;

// The buttons of a message box.
long Buttons(const ShownDialog& shown)
{
    // The style also carries bits such as the icon, which would spoil a comparison with wxOK or
    // wxYES_NO.
    return shown.style & (wxOK | wxCANCEL | wxYES_NO);
}

// Base for the tests in tree mode. Message boxes and name dialogs are answered from a script that
// a test fills before the action that opens them.
class TreePanelTest : public testing::Test {
protected:
    // Fails a test whose scripted answer was not asked for, so a message box that no longer
    // appears is noticed even if the test checks nothing else about it.
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswersUsed()); }

    // Selects a command and types a key text into the key field.
    void Prepare(const wxString& node, const wxString& keys)
    {
        // The node has to be selected first, because the key field takes no text while no command
        // is selected.
        ui.SelectNode(node);
        ui.Type(keys);
    }

    // Declared before the panel, so the script is in place before the panel is built and is still
    // there while it is destroyed.
    ScriptedDialogs dialogs;
    PanelHarness ui;
};

TEST_F(TreePanelTest, StartsWithEveryKeyButtonDisabledAndNoOwner)
{
    EXPECT_FALSE(ui.IsEnabled(Panel::kIdAddKey));
    EXPECT_FALSE(ui.IsEnabled(Panel::kIdRemoveKey));
    EXPECT_FALSE(ui.IsEnabled(Panel::kIdRemoveAllKeys));
    EXPECT_EQ("", ui.Panel()->OwnerText());
    EXPECT_EQ("", ui.KeyText());
    EXPECT_EQ(nullptr, ui.Panel()->GetSelectedCommand());
}

TEST_F(TreePanelTest, TreeShowsTheMenusBelowTheRootExpandedOneLevel)
{
    wxTreeCtrl* tree = ui.Control<wxTreeCtrl>(Panel::kIdCommands);
    ASSERT_TRUE(tree);
    EXPECT_EQ("Menu bar", tree->GetItemText(tree->GetRootItem()));
    EXPECT_TRUE(tree->IsExpanded(tree->GetRootItem()));
    // Counts direct children only, which are the File and Edit menus. The nested commands are
    // looked up by path below.
    EXPECT_EQ(2u, tree->GetChildrenCount(tree->GetRootItem(), false));
    EXPECT_TRUE(ui.Node("File/Recent/One").IsOk());
    EXPECT_TRUE(ui.Node("Edit/Select All").IsOk());
}

// What the panel must show for one tree node. An empty list of shortcuts does not mean that there
// is no command, so commandSelected is stated separately.
struct NodeCase {
    const char* node;
    std::vector<const char*> shortcuts;
    bool commandSelected;   // Add is enabled once a valid key text is typed
    const char* description;
};

class TreeNodeTest : public TreePanelTest, public testing::WithParamInterface<NodeCase> {};

TEST_P(TreeNodeTest, SelectingANodeShowsItsCommand)
{
    const NodeCase& c = GetParam();
    ui.SelectNode(c.node);
    EXPECT_EQ(Texts(c.shortcuts), ui.Shortcuts());
    const bool hasShortcuts = c.shortcuts.size() > 0;
    // The first shortcut is selected automatically. Remove depends on that selection, so a command
    // without shortcuts leaves both remove buttons disabled.
    EXPECT_EQ(hasShortcuts ? 0 : wxNOT_FOUND, ui.SelectedShortcut());
    EXPECT_EQ(hasShortcuts, ui.IsEnabled(Panel::kIdRemoveKey));
    EXPECT_EQ(hasShortcuts, ui.IsEnabled(Panel::kIdRemoveAllKeys));
    EXPECT_EQ(c.description, ui.Panel()->DescriptionText());
    // Checked before typing: a selected command alone is not enough for Add, which also needs a
    // key text.
    EXPECT_FALSE(ui.IsEnabled(Panel::kIdAddKey));
    ui.Type("q");
    // Without a command the key field stays empty, whatever is typed.
    EXPECT_EQ(c.commandSelected ? "q" : "", ui.KeyText());
    EXPECT_EQ(c.commandSelected, ui.IsEnabled(Panel::kIdAddKey));
}

// File/Recent is a submenu that still carries a command of its own, unlike the top menu Edit. The
// empty path stands for the root, which carries none either.
INSTANTIATE_TEST_SUITE_P(
    Nodes, TreeNodeTest,
    testing::Values(NodeCase{"Edit/Copy", {"a", "b"}, true, "Edit/Copy"},
                    NodeCase{"File/Save", {"d", "e", "f"}, true, "File/Save"},
                    NodeCase{"File/Open", {}, true, "File/Open"},
                    NodeCase{"File/Recent", {}, true, "File/Recent"},
                    NodeCase{"Edit", {}, false, ""},
                    NodeCase{"", {}, false, ""}));

struct OwnerCase {
    const char* typed;
    const char* owner;
};

class OwnerTextTest : public TreePanelTest, public testing::WithParamInterface<OwnerCase> {};

// The key text is compared as a whole: Copy holds "a" and "b", yet "ab" belongs to no command. An
// empty field gives an empty owner text and not "None", and a key held by the selected command
// itself names that command.
TEST_P(OwnerTextTest, NamesTheFirstCommandHoldingTheKeyText)
{
    Prepare("Edit/Copy", GetParam().typed);
    EXPECT_EQ(GetParam().owner, ui.Panel()->OwnerText());
}

INSTANTIATE_TEST_SUITE_P(Owners, OwnerTextTest,
                         testing::Values(OwnerCase{"q", "None"}, OwnerCase{"c", "Paste"},
                                         OwnerCase{"x", "Paste"}, OwnerCase{"a", "Copy"},
                                         OwnerCase{"ab", "None"}, OwnerCase{"", ""}));

TEST_F(TreePanelTest, AFourthShortcutIsRefusedWithAMessage)
{
    // The answer must be queued before the click, because the message box opens and is answered
    // while the click is being handled.
    dialogs.AnswerMessageBox(wxID_OK);
    Prepare("File/Save", "q");
    ui.Click(Panel::kIdAddKey);
    ASSERT_EQ(1u, dialogs.Shown().size());
    EXPECT_EQ("Cannot add another shortcut", dialogs.Shown()[0].caption);
    EXPECT_EQ("Cannot add more than 3 shortcuts to a single command...",
              dialogs.Shown()[0].message);
    EXPECT_EQ(wxOK, Buttons(dialogs.Shown()[0]));
    EXPECT_EQ(Texts({"d", "e", "f"}), ui.Shortcuts());
    // The shortcut list and the command behind it are checked separately, since a refused key must
    // reach neither.
    EXPECT_EQ(Texts({"d", "e", "f"}), ui.ShortcutsOf(kMenuSave));
}

TEST_F(TreePanelTest, AddingAKeyMovesItAwayFromItsOwner)
{
    Prepare("Edit/Copy", "x");
    // Confirms that "x" belongs to Paste beforehand, so the shorter list of Paste below is the
    // effect of the click.
    ASSERT_EQ("Paste", ui.Panel()->OwnerText());
    ui.Click(Panel::kIdAddKey);
    EXPECT_EQ(Texts({"a", "b", "x"}), ui.Shortcuts());
    EXPECT_EQ(Texts({"a", "b", "x"}), ui.ShortcutsOf(kMenuCopy));
    EXPECT_EQ(Texts({"c"}), ui.ShortcutsOf(kMenuPaste));
    // A successful Add empties the key field. The owner text and the Add button follow from that,
    // so a second click cannot add the same key again.
    EXPECT_EQ("", ui.KeyText());
    EXPECT_EQ("", ui.Panel()->OwnerText());
    EXPECT_FALSE(ui.IsEnabled(Panel::kIdAddKey));
}

// Copy is the owner of "a" here, so the key is taken away from it and then appended: "a", "b"
// becomes "b", "a". No duplicate may remain.
TEST_F(TreePanelTest, ReAddingAKeyTheCommandHoldsMovesItToTheEnd)
{
    Prepare("Edit/Copy", "a");
    ui.Click(Panel::kIdAddKey);
    EXPECT_EQ(Texts({"b", "a"}), ui.Shortcuts());
}

TEST_F(TreePanelTest, RemoveTakesTheSelectedShortcutOut)
{
    Prepare("Edit/Copy", "q");
    ui.Click(Panel::kIdAddKey);
    // The list is "a", "b", "q" at this point, so index 1 is "b". Once it is removed the selection
    // goes back to the first entry.
    ui.SelectShortcut(1);
    ui.Click(Panel::kIdRemoveKey);
    EXPECT_EQ(Texts({"a", "q"}), ui.Shortcuts());
    EXPECT_EQ(0, ui.SelectedShortcut());
    EXPECT_EQ(Texts({"a", "q"}), ui.ShortcutsOf(kMenuCopy));
}

TEST_F(TreePanelTest, RemoveAllEmptiesTheCommand)
{
    ui.SelectNode("File/Save");
    ui.Click(Panel::kIdRemoveAllKeys);
    EXPECT_TRUE(ui.Shortcuts().empty());
    EXPECT_TRUE(ui.ShortcutsOf(kMenuSave).empty());
    EXPECT_FALSE(ui.IsEnabled(Panel::kIdRemoveKey));
    EXPECT_FALSE(ui.IsEnabled(Panel::kIdRemoveAllKeys));
}

TEST_F(TreePanelTest, EnterInTheKeyFieldAddsOnceAfterTheKeyEvent)
{
    Prepare("Edit/Copy", "q");
    // Enter queues a click on Add instead of adding at once, so the shortcuts change after the key
    // event is over, when pending events are processed.
    ui.KeyDown(WXK_RETURN);
    EXPECT_EQ(Texts({"a", "b"}), ui.Shortcuts()) << "the click is queued, not processed at once";
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Texts({"a", "b", "q"}), ui.Shortcuts());
    // The release of Enter must not queue a second click. Processing the events once more would
    // bring it to light.
    ui.KeyUp(WXK_RETURN);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Texts({"a", "b", "q"}), ui.Shortcuts());
}

TEST_F(TreePanelTest, EnterWithAnEmptyKeyFieldAddsNothing)
{
    ui.SelectNode("Edit/Copy");
    // Add is disabled while the key field is empty, and Enter must respect that instead of adding
    // an empty shortcut.
    ui.KeyDown(WXK_RETURN);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Texts({"a", "b"}), ui.Shortcuts());
}

// A window that had the focus can go away (a dialog that closed); the key field then takes it,
// and otherwise the focus stays where the user put it.
TEST_F(TreePanelTest, TheKeyFieldTakesTheFocusOnlyWhenNoWindowHasIt)
{
    wxWindow* tree = ui.Panel()->FindWindow(Panel::kIdCommands);
    ASSERT_EQ(tree, wxWindow::FindFocus());
    // Choosing a node while the tree has the focus must not pull the focus away, or moving through
    // the tree by keyboard would end after one step.
    ui.SelectNode("Edit/Paste");
    EXPECT_EQ(tree, wxWindow::FindFocus());

    // Created on the frame, outside the panel, so that its loss does not change the panel's own
    // controls.
    wxWindow* stray = new wxButton(ui.Frame(), wxID_ANY, "stray");
    stray->SetFocus();
    ASSERT_EQ(stray, wxWindow::FindFocus());
    // Deleting the window that has the focus leaves the toolkit without a focused window, which is
    // the state this test needs.
    delete stray;
    ASSERT_EQ(nullptr, wxWindow::FindFocus());
    ui.SelectNode("Edit/Copy");
    EXPECT_EQ(ui.Panel()->FindWindow(Panel::kIdKeyField), wxWindow::FindFocus());
}

TEST_F(TreePanelTest, ACommandWithoutDescriptionShowsItsId)
{
    // The item belongs to no menu. It is declared before the profile, so it is destroyed after the
    // profile whose command was made from it.
    wxMenuItem item(nullptr, 57, "Nameless");
    wxKeyProfile profile("Loose");
    profile.AddCommand(new wxMenuCmd(&item, "Nameless"));
    // Loading fills the tree with the profile's commands, and appending makes the profile
    // selectable. Both are needed before entry 1 can be chosen and its node found.
    ui.Panel()->LoadProfileCommands(profile, "Commands");
    ui.Panel()->AppendProfile(profile);
    ui.SelectProfileEntry(1);
    ui.SelectNode("Nameless");
    // The command was made without a description, so nothing stands before the id in parentheses.
    EXPECT_EQ(" (57)", ui.Panel()->DescriptionText());
}

// ---- profiles ---------------------------------------------------------------------------

class ProfilesTest : public testing::Test {
protected:
    // MakeTwoProfiles() fills the member profiles while ui is being initialised. This works
    // because profiles is declared before ui, and members are constructed in the order of their
    // declaration.
    ProfilesTest() : ui(PanelHarness::kAllFlags, MakeTwoProfiles()) {}
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswersUsed()); }

    const wxKeyProfileArray* MakeTwoProfiles()
    {
        std::unique_ptr<wxMenuBar> bar(PanelHarness::MakeMenuBar());
        profiles.Add(PanelHarness::MakeStandardProfile(bar.get()));
        wxKeyProfile* second = new wxKeyProfile("Second", "Another set");
        // The second profile gets the same commands but a single shortcut, "o" for Open. Its Copy
        // has none, so the tests can tell by the shortcuts which profile is loaded.
        second->ImportMenuCommands(bar.get());
        second->FindCommandById(kMenuOpen)->AddShortcut("o");
        profiles.Add(second);
        return &profiles;
    }

    // The caller owns the array CopyProfiles() returns, and the pointer frees it at the end of the
    // test.
    std::unique_ptr<wxKeyProfileArray> Copies() const
    {
        return std::unique_ptr<wxKeyProfileArray>(ui.Panel()->CopyProfiles());
    }

    ScriptedDialogs dialogs;
    wxKeyProfileArray profiles;
    PanelHarness ui;
};

TEST_F(ProfilesTest, AppendProfilesSelectsTheArraysSelection)
{
    profiles.SetSelected(1);
    // A second panel is built after the selection is set, because the fixture's own panel took
    // over the profiles before that.
    PanelHarness second(PanelHarness::kAllFlags, &profiles);
    EXPECT_EQ(1, second.Panel()->GetProfileIndex());
    second.SelectNode("File/Open");
    EXPECT_EQ(Texts({"o"}), second.Shortcuts());
    // The first panel was built while the array had no selection set, and it keeps its index
    // although the array has changed since.
    EXPECT_EQ(0, ui.Panel()->GetProfileIndex()) << "a negative selection gives profile 0";
}

TEST_F(ProfilesTest, DeletingTheFirstProfileMakesTheRemainingOneCurrent)
{
    ui.Click(Panel::kIdDeleteProfile);
    EXPECT_EQ(Texts({"Second"}), ui.ProfileLabels());
    EXPECT_EQ(0, ui.Panel()->GetProfileIndex());
    // The index is 0 before and after the deletion, so the shortcut "o" is what proves that the
    // second profile was really loaded.
    ui.SelectNode("File/Open");
    EXPECT_EQ(Texts({"o"}), ui.Shortcuts());
}

TEST_F(ProfilesTest, DeletingTheSecondProfileMakesTheFirstCurrent)
{
    ui.SelectProfileEntry(1);
    ui.Click(Panel::kIdDeleteProfile);
    EXPECT_EQ(Texts({"Primary"}), ui.ProfileLabels());
    EXPECT_EQ(0, ui.Panel()->GetProfileIndex());
    // The label alone could be right while the old profile is still loaded, so the current profile
    // is asked for its name as well.
    EXPECT_EQ("Primary", ui.Panel()->GetCurrentProfile()->GetName());
}

TEST_F(ProfilesTest, TheOnlyProfileCannotBeDeleted)
{
    // The first deletion asks nothing and leaves Second alone. The answer is queued after it, and
    // exactly one recorded box confirms that the second click caused it.
    ui.Click(Panel::kIdDeleteProfile);
    dialogs.AnswerMessageBox(wxID_OK);
    ui.Click(Panel::kIdDeleteProfile);
    ASSERT_EQ(1u, dialogs.Shown().size());
    EXPECT_EQ("Warning", dialogs.Shown()[0].caption);
    EXPECT_EQ("Cannot delete this profile. It's the only available profile.",
              dialogs.Shown()[0].message);
    EXPECT_EQ(wxOK, Buttons(dialogs.Shown()[0]));
    EXPECT_EQ(Texts({"Second"}), ui.ProfileLabels());
    EXPECT_EQ(0, ui.Panel()->GetProfileIndex());
}

// The deleted profile's edits have no profile left to be saved to.
TEST_F(ProfilesTest, DeletingAnEditedProfileAsksNothing)
{
    ui.SelectNode("Edit/Copy");
    // Makes the working copy differ from the stored profile. Choosing another profile in this
    // state would ask whether to save.
    ui.Click(Panel::kIdRemoveAllKeys);
    ui.Click(Panel::kIdDeleteProfile);
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(Texts({"Second"}), ui.ProfileLabels());
}

class TakenNameTest : public ProfilesTest, public testing::WithParamInterface<const char*> {};

// The dialog offers the current profile's name, so accepting it unchanged is refused too.
TEST_P(TakenNameTest, IsRefusedAndAskedForAgainUntilCancelled)
{
    // The script follows the course of the dialogs: a taken name, OK to the complaint, then Cancel
    // when the name is asked for again. Without the last step the panel would go on asking.
    dialogs.AnswerName(GetParam());
    dialogs.AnswerMessageBox(wxID_OK);
    dialogs.CancelName();
    ui.Click(Panel::kIdNewProfile);
    ASSERT_EQ(3u, dialogs.Shown().size());
    EXPECT_TRUE(dialogs.Shown()[0].isNameDialog);
    EXPECT_EQ("Add new profile", dialogs.Shown()[0].caption);
    EXPECT_EQ("Input the name of the new profile.\nThe new profile will be initially set to a "
              "copy of the last selected profile.",
              dialogs.Shown()[0].message);
    // The first dialog offers the current profile's name. The last one offers the rejected name
    // instead, so that it can be corrected rather than typed anew.
    EXPECT_EQ("Primary", dialogs.Shown()[0].offeredValue);
    EXPECT_EQ("Message", dialogs.Shown()[1].caption);
    EXPECT_EQ("The given profile name is already in use.\nEnter another name.",
              dialogs.Shown()[1].message);
    EXPECT_EQ(wxOK, Buttons(dialogs.Shown()[1]));
    EXPECT_TRUE(dialogs.Shown()[2].isNameDialog);
    EXPECT_EQ(GetParam(), dialogs.Shown()[2].offeredValue) << "the rejected name stays";
    EXPECT_EQ(Texts({"Primary", "Second"}), ui.ProfileLabels());
    EXPECT_EQ(0, ui.Panel()->GetProfileIndex());
}

// "Second" is another profile's name and "Primary" is the offered one accepted as it stands.
INSTANTIATE_TEST_SUITE_P(Names, TakenNameTest, testing::Values("Second", "Primary"));

TEST_F(ProfilesTest, AddNewWithANewNameAppendsACopyAndMakesItCurrent)
{
    dialogs.AnswerName("Mine");
    ui.Click(Panel::kIdNewProfile);
    EXPECT_EQ(Texts({"Primary", "Second", "Mine"}), ui.ProfileLabels());
    EXPECT_EQ(2, ui.Panel()->GetProfileIndex());
    ui.SelectNode("Edit/Copy");
    EXPECT_EQ(Texts({"a", "b"}), ui.Shortcuts());
    std::unique_ptr<wxKeyProfileArray> copies = Copies();
    EXPECT_EQ("Mine", copies->Item(2)->GetName());
    // The description comes along from the copied profile, and only the name is new.
    EXPECT_EQ("Primary Keyprofile", copies->Item(2)->GetDescription());
    EXPECT_EQ(2, copies->GetSelected());
}

// The new profile is a copy of the stored one; the question that follows is about the edited
// profile, and Yes saves the edits there.
TEST_F(ProfilesTest, AddNewAfterEditsAsksAboutTheEditedProfile)
{
    ui.SelectNode("Edit/Copy");
    ui.Click(Panel::kIdRemoveAllKeys);
    // The answers are queued in the order of the dialogs: the name is asked for first, and the
    // question about unsaved edits comes when the panel switches to the new profile.
    dialogs.AnswerName("Mine");
    dialogs.AnswerMessageBox(wxID_YES);
    ui.Click(Panel::kIdNewProfile);
    ASSERT_EQ(2u, dialogs.Shown().size());
    EXPECT_NE(wxNOT_FOUND, dialogs.Shown()[1].message.Find("(named \"Primary\")"));
    EXPECT_EQ(Texts({"Primary", "Second", "Mine"}), ui.ProfileLabels());
    std::unique_ptr<wxKeyProfileArray> copies = Copies();
    // Yes stores the removal in Primary, which is now without shortcuts for Copy. Mine was copied
    // from the stored state before that and still has "a" and "b".
    EXPECT_TRUE(ShortcutTexts(copies->Item(0)->FindCommandById(kMenuCopy)).empty());
    EXPECT_EQ("Mine", copies->Item(2)->GetName());
    EXPECT_EQ(Texts({"a", "b"}), ShortcutTexts(copies->Item(2)->FindCommandById(kMenuCopy)));
    EXPECT_EQ(2, ui.Panel()->GetProfileIndex());
}

TEST_F(ProfilesTest, ApplyChangesStoresTheRenamedWorkingCopy)
{
    ui.TypeProfileName("Renamed");
    ui.SelectNode("Edit/Copy");
    ui.Type("q");
    ui.Click(Panel::kIdAddKey);
    // Edits go to a working copy, so neither the new name nor the new shortcut shows in the stored
    // profiles until ApplyChanges().
    EXPECT_EQ(Texts({"Primary", "Second"}), ui.ProfileLabels()) << "nothing stored yet";
    ui.Panel()->ApplyChanges();
    EXPECT_EQ(Texts({"Renamed", "Second"}), ui.ProfileLabels());
    std::unique_ptr<wxKeyProfileArray> copies = Copies();
    ASSERT_EQ(2, copies->GetCount());
    EXPECT_EQ("Renamed", copies->Item(0)->GetName());
    EXPECT_EQ(Texts({"a", "b", "q"}),
              ShortcutTexts(copies->Item(0)->FindCommandById(kMenuCopy)));
    // Applying writes back to the current profile's entry and leaves its neighbour alone.
    EXPECT_EQ("Second", copies->Item(1)->GetName());
}

// The counterpart of the test above: the same kind of edits without ApplyChanges() do not show in
// the copies.
TEST_F(ProfilesTest, CopyProfilesWithoutApplyGivesTheProfilesAsAppended)
{
    ui.TypeProfileName("Renamed");
    ui.SelectNode("Edit/Copy");
    ui.Click(Panel::kIdRemoveAllKeys);
    std::unique_ptr<wxKeyProfileArray> copies = Copies();
    ASSERT_EQ(2, copies->GetCount());
    EXPECT_EQ("Primary", copies->Item(0)->GetName());
    EXPECT_EQ(Texts({"a", "b"}), ShortcutTexts(copies->Item(0)->FindCommandById(kMenuCopy)));
    EXPECT_EQ(0, copies->GetSelected());
}

// The answer to the question, and the shortcuts of Copy then expected in the stored first profile.
struct SwitchCase {
    int answer;
    std::vector<const char*> storedCopyShortcuts;
};

class SwitchProfileTest : public ProfilesTest, public testing::WithParamInterface<SwitchCase> {};

// The question is about the profile whose edits are in the working copy, and Yes saves them
// to that profile, not to the one being chosen.
TEST_P(SwitchProfileTest, ChoosingAnotherProfileAsksAboutTheEditedOne)
{
    ui.SelectNode("Edit/Copy");
    ui.Click(Panel::kIdRemoveAllKeys);
    dialogs.AnswerMessageBox(GetParam().answer);
    ui.SelectProfileEntry(1);
    ASSERT_EQ(1u, dialogs.Shown().size());
    EXPECT_EQ("Warning", dialogs.Shown()[0].caption);
    EXPECT_EQ("The previous profile (named \"Primary\") has been modified.\n"
              "Do you want to save the changes to that profile ?",
              dialogs.Shown()[0].message);
    EXPECT_EQ(wxYES_NO, Buttons(dialogs.Shown()[0]));
    // Checked apart from the buttons, because Buttons() masks the icon bits away.
    EXPECT_TRUE(dialogs.Shown()[0].style & wxICON_QUESTION);
    EXPECT_EQ(1, ui.Panel()->GetProfileIndex());
    std::unique_ptr<wxKeyProfileArray> copies = Copies();
    // Yes stores the emptied list, while No keeps "a" and "b". The switch to the second profile
    // takes place either way.
    EXPECT_EQ(Texts(GetParam().storedCopyShortcuts),
              ShortcutTexts(copies->Item(0)->FindCommandById(kMenuCopy)));
    // Copy is without shortcuts in Second from the start, so the name and the "o" of File/Open are
    // what show that this profile was not overwritten with the edits.
    EXPECT_TRUE(ShortcutTexts(copies->Item(1)->FindCommandById(kMenuCopy)).empty());
    EXPECT_EQ("Second", copies->Item(1)->GetName());
    ui.SelectNode("File/Open");
    EXPECT_EQ(Texts({"o"}), ui.Shortcuts());
}

INSTANTIATE_TEST_SUITE_P(Answers, SwitchProfileTest,
                         testing::Values(SwitchCase{wxID_YES, {}},
                                         SwitchCase{wxID_NO, {"a", "b"}}));

// A new name alone counts as an edit and brings up the question. After No the box must show the
// stored name again, or it would list a name that no profile has.
TEST_F(ProfilesTest, ARenameThatIsNotSavedIsUndoneInTheBox)
{
    ui.TypeProfileName("Renamed");
    dialogs.AnswerMessageBox(wxID_NO);
    ui.SelectProfileEntry(1);
    EXPECT_EQ(Texts({"Primary", "Second"}), ui.ProfileLabels());
    EXPECT_EQ("Second", ui.Panel()->GetCurrentProfile()->GetName());
}

TEST_F(ProfilesTest, ChoosingAProfileWithoutEditsAsksNothing)
{
    // Loading a profile into the working copy must not count as an edit, or going back to the
    // first one would bring up the question.
    ui.SelectProfileEntry(1);
    ui.SelectProfileEntry(0);
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(0, ui.Panel()->GetProfileIndex());
}

// ---- layout -------------------------------------------------------------------------------

struct LayoutCase {
    long flags;
    // False means list mode, where a list box takes the tree's place and a category box is added.
    bool tree;
    bool applyRow;
    bool profileButtons;
    bool editableProfiles;
};

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, BuildFlagsChooseTheControls)
{
    const LayoutCase& c = GetParam();
    PanelHarness ui(c.flags);
    wxWindow* commands = ui.Panel()->FindWindow(Panel::kIdCommands);
    // wxDynamicCast gives null for an object of another class, so the two checks together tell
    // which kind of control stands under the shared id.
    EXPECT_EQ(c.tree, wxDynamicCast(commands, wxTreeCtrl) != nullptr);
    EXPECT_EQ(!c.tree, wxDynamicCast(commands, wxListBox) != nullptr);
    EXPECT_EQ(commands, ui.Panel()->GetCommandControl());
    EXPECT_EQ(commands, wxWindow::FindFocus()) << "the command control has the focus";
    wxComboBox* categories = ui.Control<wxComboBox>(Panel::kIdCategories);
    EXPECT_EQ(!c.tree, categories != nullptr);
    // There is no category box in tree mode, so the pointer must be checked before it is used.
    if (categories) {
        EXPECT_TRUE(categories->HasFlag(wxCB_READONLY));
    }
    EXPECT_EQ(c.applyRow, ui.Control<wxButton>(wxID_APPLY) != nullptr);
    EXPECT_EQ(c.applyRow, ui.Control<wxButton>(wxID_CANCEL) != nullptr);
    EXPECT_EQ(c.profileButtons, ui.Control<wxButton>(Panel::kIdNewProfile) != nullptr);
    EXPECT_EQ(c.profileButtons, ui.Control<wxButton>(Panel::kIdDeleteProfile) != nullptr);
    if (c.profileButtons) {
        EXPECT_EQ("Add new", ui.Control<wxButton>(Panel::kIdNewProfile)->GetLabel());
        EXPECT_EQ("Remove", ui.Control<wxButton>(Panel::kIdDeleteProfile)->GetLabel());
    }
    // The profile box exists under every combination of flags. They decide whether its text can be
    // edited, which renaming a profile needs.
    EXPECT_EQ(!c.editableProfiles,
              ui.Control<wxComboBox>(Panel::kIdProfiles)->HasFlag(wxCB_READONLY));
    EXPECT_EQ("&Add", ui.Control<wxButton>(Panel::kIdAddKey)->GetLabel());
    EXPECT_EQ("&Remove", ui.Control<wxButton>(Panel::kIdRemoveKey)->GetLabel());
    EXPECT_EQ("Remove all", ui.Control<wxButton>(Panel::kIdRemoveAllKeys)->GetLabel());
}

// All flags at once, then smaller sets, so that a control tied to the wrong flag turns up where it
// should not or is missing.
INSTANTIATE_TEST_SUITE_P(
    Flags, LayoutTest,
    testing::Values(LayoutCase{PanelHarness::kAllFlags, true, true, true, true},
                    LayoutCase{Panel::kUseTree, true, false, false, false},
                    LayoutCase{Panel::kShowApplyRow | Panel::kShowProfileButtons, false, true,
                               true, false},
                    LayoutCase{Panel::kEditableProfiles, false, false, false, true}));

struct LabelCase {
    long flags;
    const char* label;
    // A plain function pointer. FilterRow and lambdas without captures both convert to it, so a
    // row can name a single control or a span of several.
    wxRect (*control)(const PanelHarness&);   // the control or row the label stands above
};

wxRect ById(const PanelHarness& ui, int id)
{
    return ui.Panel()->FindWindow(id)->GetRect();
}

wxRect RectOf(wxWindow* window)
{
    return window->GetRect();
}

// The label "Filter:" and its field.
wxRect FilterRow(const PanelHarness& ui)
{
    wxWindow* label = wxWindow::FindWindowByLabel("Filter:", ui.Panel());
    // A missing label gives an empty rectangle, so the comparison fails instead of a null pointer
    // being used.
    return label ? label->GetRect().Union(ById(ui, Panel::kIdFilter)) : wxRect();
}

void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << '"' << c.label << "\" flags " << c.flags;
}

class LabelTest : public testing::TestWithParam<LabelCase> {};

// Each label sits right above the control it names, aligned with its left edge.
TEST_P(LabelTest, StandsAboveItsControl)
{
    PanelHarness ui(GetParam().flags);
    wxWindow* label = wxWindow::FindWindowByLabel(GetParam().label, ui.Panel());
    ASSERT_TRUE(label);
    EXPECT_TRUE(wxDynamicCast(label, wxStaticText));
    const wxRect above = label->GetRect();
    const wxRect below = GetParam().control(ui);
    EXPECT_EQ(above.x, below.x);
    // GetBottom() is the last row that belongs to the label. With the label ending at row 19 and
    // the control starting at row 25, 25 - 19 - 1 gives the 5 rows between them.
    EXPECT_EQ(5, below.y - above.GetBottom() - 1) << "the border between them";
}

// Leaves out kUseTree and so selects list mode, the mode that has the "Categories:" and
// "Commands:" labels.
const long kListFlags = Panel::kShowApplyRow | Panel::kShowProfileButtons;

// In tree mode "Menu Bar:" stands above the filter row and not directly above the tree, so its
// case measures the joined rectangle of the filter's label and field.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelTest,
    testing::Values(
        LabelCase{PanelHarness::kAllFlags, "Key profile:",
                  [](const PanelHarness& ui) { return ById(ui, Panel::kIdProfiles); }},
        LabelCase{PanelHarness::kAllFlags, "Menu Bar:", FilterRow},
        LabelCase{kListFlags, "Categories:",
                  [](const PanelHarness& ui) { return ById(ui, Panel::kIdCategories); }},
        LabelCase{kListFlags, "Commands:",
                  [](const PanelHarness& ui) { return ById(ui, Panel::kIdCommands); }},
        LabelCase{PanelHarness::kAllFlags, "Current commands:",
                  [](const PanelHarness& ui) { return ById(ui, Panel::kIdShortcuts); }},
        LabelCase{PanelHarness::kAllFlags, "New command:",
                  [](const PanelHarness& ui) { return ById(ui, Panel::kIdKeyField); }},
        LabelCase{PanelHarness::kAllFlags, "Currently assigned to:",
                  [](const PanelHarness& ui) { return RectOf(ui.Panel()->OwnerField()); }},
        LabelCase{kListFlags, "Description:",
                  [](const PanelHarness& ui) { return RectOf(ui.Panel()->DescriptionField()); }}));

TEST(LayoutOrderTest, TheTwoColumnsShareTheWidth)
{
    PanelHarness ui;
    const wxRect tree = ui.Panel()->FindWindow(Panel::kIdCommands)->GetRect();
    const wxRect shortcuts = ui.Panel()->FindWindow(Panel::kIdShortcuts)->GetRect();
    EXPECT_LT(tree.GetRight(), shortcuts.x);
    // One pixel of tolerance, because an odd width cannot be divided equally.
    EXPECT_NEAR(tree.width, shortcuts.width, 1);
    EXPECT_EQ(wxWindow::FindWindowByLabel("Menu Bar:", ui.Panel())->GetPosition().y,
              wxWindow::FindWindowByLabel("Current commands:", ui.Panel())->GetPosition().y);
}

TEST(LayoutOrderTest, TheOwnerAndDescriptionFieldsHaveTheirHeightsAndColours)
{
    PanelHarness ui;
    wxWindow* owner = ui.Panel()->OwnerField();
    wxWindow* description = ui.Panel()->DescriptionField();
    EXPECT_EQ(20, owner->GetSize().y);
    // The description field may grow with the panel, so its minimum height is checked, whereas the
    // owner field is held to its actual height.
    EXPECT_EQ(40, description->GetMinSize().y);
    EXPECT_EQ(wxColour(200, 200, 200), owner->GetBackgroundColour());
    EXPECT_EQ(wxColour(255, 255, 255), description->GetBackgroundColour());
}

TEST(LayoutOrderTest, ApplyAndCancelAreCentredSideBySide)
{
    PanelHarness ui;
    const wxRect apply = ui.Control<wxButton>(wxID_APPLY)->GetRect();
    const wxRect cancel = ui.Control<wxButton>(wxID_CANCEL)->GetRect();
    EXPECT_EQ("A&pply", ui.Control<wxButton>(wxID_APPLY)->GetLabel());
    EXPECT_EQ("C&ancel", ui.Control<wxButton>(wxID_CANCEL)->GetLabel());
    EXPECT_EQ(apply.y, cancel.y);
    EXPECT_LT(apply.GetRight(), cancel.x);
    const int leftGap = apply.x;
    // GetRect() is relative to the parent's client area, so the gap on the right is measured
    // against the client width and not the outer one.
    const int rightGap = ui.Panel()->GetClientSize().x - cancel.GetRight();
    EXPECT_NEAR(leftGap, rightGap, 3);
    // Rules out two small buttons in the middle of a wide row: each must be more than three times
    // as wide as the margin beside it.
    EXPECT_GT(apply.width, 3 * leftGap);
}

// However tall the panel, the extra height goes to the lists and the description, and every
// button keeps the height the toolkit gives a button of its label.
TEST(LayoutOrderTest, ButtonsKeepTheToolkitsButtonHeight)
{
    PanelHarness ui;
    // Much taller than needed, so that a button placed with vertical stretching would grow and be
    // caught. Layout() then applies the new size to the children at once.
    ui.Frame()->SetSize(wxSize(640, 900));
    ui.Frame()->Layout();
    for (int id : {int(Panel::kIdAddKey), int(Panel::kIdRemoveKey), int(Panel::kIdRemoveAllKeys),
                   int(Panel::kIdNewProfile), int(Panel::kIdDeleteProfile), int(wxID_APPLY),
                   int(wxID_CANCEL)}) {
        wxButton* button = ui.Control<wxButton>(id);
        ASSERT_TRUE(button) << id;
        EXPECT_EQ(button->GetBestSize().y, button->GetSize().y) << button->GetLabel();
    }
}

TEST(LayoutOrderTest, ShowProfileRowHidesAndShowsTheRow)
{
    PanelHarness ui;
    wxWindow* tree = ui.Panel()->FindWindow(Panel::kIdCommands);
    wxWindow* profiles = ui.Panel()->FindWindow(Panel::kIdProfiles);
    // The tree's position stands for the height taken up by the profile row above it, and it is
    // the reference for the return to the full layout.
    const int treeTop = tree->GetPosition().y;
    ASSERT_LT(profiles->GetPosition().y, treeTop);

    ui.Panel()->ShowProfileRow(false);
    // Showing and hiding does not move the other controls by itself. The sizer has to run again
    // before positions can be compared.
    ui.Panel()->Layout();
    for (int id : {int(Panel::kIdProfiles), int(Panel::kIdNewProfile), int(Panel::kIdDeleteProfile)})
        EXPECT_FALSE(ui.Panel()->FindWindow(id)->IsShown()) << id;
    EXPECT_FALSE(wxWindow::FindWindowByLabel("Key profile:", ui.Panel())->IsShown());
    const int hiddenTop = tree->GetPosition().y;
    // The tree must move up. Hiding the controls while keeping their space would leave it where it
    // was.
    EXPECT_LT(hiddenTop, treeTop);

    // Hiding a row that is already hidden must change nothing, and the call with true must still
    // bring it back completely.
    ui.Panel()->ShowProfileRow(false);
    ui.Panel()->Layout();
    EXPECT_EQ(hiddenTop, tree->GetPosition().y);

    ui.Panel()->ShowProfileRow(true);
    ui.Panel()->Layout();
    EXPECT_TRUE(profiles->IsShown());
    EXPECT_EQ(treeTop, tree->GetPosition().y);
}

// ---- list mode ----------------------------------------------------------------------------

class ListPanelTest : public testing::Test {
protected:
    // Without kUseTree the panel shows its commands as a category box and a list.
    ListPanelTest() : ui(Panel::kShowApplyRow | Panel::kShowProfileButtons) {}
    void TearDown() override { EXPECT_TRUE(dialogs.AllAnswersUsed()); }

    ScriptedDialogs dialogs;
    PanelHarness ui;
};

TEST_F(ListPanelTest, CategoriesFollowTheMenusAndTheFirstIsShown)
{
    wxComboBox* categories = ui.Control<wxComboBox>(Panel::kIdCategories);
    // A submenu becomes a category of its own right after its parent, named with " | " between the
    // two. Its commands appear there and not in the parent's list.
    EXPECT_EQ(Texts({"File", "File | Recent", "Edit"}), categories->GetStrings());
    EXPECT_EQ(0, categories->GetSelection());
    wxListBox* commands = ui.Control<wxListBox>(Panel::kIdCommands);
    EXPECT_EQ(Texts({"Open", "Save"}), commands->GetStrings());
    EXPECT_EQ(0, commands->GetSelection());
    EXPECT_EQ("File/Open", ui.Panel()->DescriptionText());
}

TEST_F(ListPanelTest, ACommandOfAnotherCategoryCanTakeAKey)
{
    ui.SelectCategory("Edit");
    ui.SelectListCommand("Paste");
    EXPECT_EQ(Texts({"c", "x"}), ui.Shortcuts());
    ui.Type("a");
    // The owner is searched for in the whole profile, so Copy is found although the list does not
    // depend on it.
    EXPECT_EQ("Copy", ui.Panel()->OwnerText());
    ui.Click(Panel::kIdAddKey);
    EXPECT_EQ(Texts({"c", "x", "a"}), ui.Shortcuts());
    EXPECT_EQ(Texts({"b"}), ui.ShortcutsOf(kMenuCopy));
    ui.SelectCategory("File | Recent");
    // Choosing a category refills the list and selects its first command, as the description on
    // the next line confirms without any further selection.
    EXPECT_EQ(Texts({"One"}), ui.Control<wxListBox>(Panel::kIdCommands)->GetStrings());
    EXPECT_EQ("File/Recent/One", ui.Panel()->DescriptionText());
}

TEST_F(ListPanelTest, ProfileCommandsFillTheListUnderGeneric)
{
    wxKeyProfile profile("Loose");
    profile.AddCommand(new wxMenuCmd(ui.MenuBar()->FindItem(kMenuPaste), "Paste", "Edit/Paste"));
    // In list mode the given title is not used, and the commands go under the single category
    // "Generic".
    ui.Panel()->LoadProfileCommands(profile, "ignored");
    EXPECT_EQ(Texts({"Generic"}), ui.Control<wxComboBox>(Panel::kIdCategories)->GetStrings());
    ui.SelectListCommand("Paste");
    // The loose command was given no shortcuts in this test. "c" and "x" are those the panel's own
    // profile holds for Paste.
    EXPECT_EQ(Texts({"c", "x"}), ui.Shortcuts());
}

} // namespace
