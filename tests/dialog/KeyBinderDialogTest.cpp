// The key binder dialog over a frame's menus: its size and place, how Apply and Cancel end it,
// and Escape, which closes the dialog everywhere except in the key field.
#include "tests/dialog/PanelHarness.h"
#include "tests/dialog/RealInput.h"

#include "bindings/KeyBinderDialog.h"
#include "bindings/wxKeyProfileArray.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <memory>

namespace {

using Panel = wxKeyConfigPanel;

// Builds the dialog over a frame with the standard menus and profile but does not show it, so that
// each test can choose between ShowModal() and Show().
class KeyBinderDialogTest : public testing::Test {
protected:
    KeyBinderDialogTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "never shown", wxPoint(40, 900))),
          dialog(nullptr)
    {
        frame->SetMenuBar(PanelHarness::MakeMenuBar());
        profiles.Add(PanelHarness::MakeStandardProfile(frame->GetMenuBar()));
        dialog = new KeyBinderDialog(profiles, frame, "User Keyboard Commands",
                                     PanelHarness::kAllFlags);
    }

    ~KeyBinderDialogTest() override
    {
        // The frame is the dialog's parent and would delete it as a child, so the dialog is
        // destroyed first.
        dialog->Destroy();
        delete frame;
    }

    wxWindow* Find(int id) const { return dialog->GetPanel()->FindWindow(id); }

    // A failed ASSERT leaves this helper but not the calling test, which carries on without the
    // selection. The failure is still recorded.
    void SelectCopy()
    {
        wxTreeCtrl* tree = wxDynamicCast(Find(Panel::kIdCommands), wxTreeCtrl);
        const wxTreeItemId copy = FindTreeNode(tree, "Edit/Copy");
        ASSERT_TRUE(copy.IsOk());
        tree->SelectItem(copy);
        ASSERT_EQ("Copy", tree->GetItemText(tree->GetSelection()));
    }

    void Click(int id) { ClickButton(dialog->GetPanel(), id); }

    wxFrame* frame;
    wxKeyProfileArray profiles;
    KeyBinderDialog* dialog;
};

TEST_F(KeyBinderDialogTest, IsSizedFromItsLayoutAndCentredOnTheScreen)
{
    const wxSize minimum = dialog->GetSizer()->GetMinSize();
    const wxSize size = dialog->GetSize();
    // The cast cuts off the fraction: a layout minimum of 401 gives 521.3 and so a width of 521.
    // The test has to round the same way as the dialog for the sizes to agree.
    EXPECT_EQ(static_cast<int>(minimum.x * 1.3), size.x);
    EXPECT_EQ(static_cast<int>(minimum.y * 1.1), size.y);
    const wxRect screen = wxDisplay(dialog).GetGeometry();
    // Centring is measured from the screen's own origin, which need not be 0 with several
    // displays. On a screen 1000 wide starting at 0, a dialog 600 wide stands at 200.
    EXPECT_EQ(screen.x + (screen.width - size.x) / 2, dialog->GetPosition().x);
    EXPECT_EQ(screen.y + (screen.height - size.y) / 2, dialog->GetPosition().y);
    std::cout << "dialog " << size.x << "x" << size.y << " over a layout minimum of "
              << minimum.x << "x" << minimum.y << "\n";
}

TEST_F(KeyBinderDialogTest, ShowsTheParentsMenusAndTheSelectedProfile)
{
    EXPECT_EQ("User Keyboard Commands", dialog->GetTitle());
    EXPECT_EQ("dialog", dialog->GetName());
    EXPECT_EQ(frame, dialog->GetParent());
    for (long flag : {wxCAPTION, wxSYSTEM_MENU, wxCLOSE_BOX, wxRESIZE_BORDER, wxSTAY_ON_TOP})
        EXPECT_TRUE(dialog->HasFlag(flag)) << "style " << flag;
    const long panelStyle = PanelHarness::kAllFlags | wxTAB_TRAVERSAL;
    // Masking with the expected bits leaves out further style bits the panel may carry.
    EXPECT_EQ(panelStyle, dialog->GetPanel()->GetWindowStyleFlag() & panelStyle);
    EXPECT_EQ(dialog, dialog->GetPanel()->GetParent());
    wxTreeCtrl* tree = wxDynamicCast(Find(Panel::kIdCommands), wxTreeCtrl);
    ASSERT_TRUE(tree);
    EXPECT_EQ("Menu bar", tree->GetItemText(tree->GetRootItem()));
    // With false, GetChildrenCount leaves out deeper levels, so 2 stands for the File and Edit
    // menus.
    EXPECT_EQ(2u, tree->GetChildrenCount(tree->GetRootItem(), false));
    EXPECT_EQ(0, dialog->GetPanel()->GetProfileIndex());
    EXPECT_EQ("wxKeyConfigPanel", dialog->GetPanel()->GetName());
}

struct EndCase {
    int button;
    int result;
    bool stored;   // the added shortcut is in the panel's profiles afterwards
};

class EndTest : public KeyBinderDialogTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, TheButtonsEndTheModalDialog)
{
    // ShowModal() does not return until the dialog ends, so the user's steps are queued beforehand
    // and run inside the modal loop. The last click is what ends that loop.
    dialog->CallAfter([this] {
        SelectCopy();
        wxTextCtrl* field = wxDynamicCast(Find(Panel::kIdKeyField), wxTextCtrl);
        field->SetValue("q");
        Click(Panel::kIdAddKey);
        Click(GetParam().button);
    });
    EXPECT_EQ(GetParam().result, dialog->ShowModal());
    // The caller owns the array CopyProfiles() returns. Asking after the dialog has ended is
    // possible because it is hidden then, not destroyed.
    std::unique_ptr<wxKeyProfileArray> copies(dialog->GetPanel()->CopyProfiles());
    const wxArrayString expected =
        GetParam().stored ? Texts({"a", "b", "q"}) : Texts({"a", "b"});
    EXPECT_EQ(expected, ShortcutTexts(copies->Item(0)->FindCommandById(kMenuCopy)));
}

// Both cases add "q" to Copy. Apply stores it in the panel's profiles, while Cancel leaves the
// stored "a" and "b".
INSTANTIATE_TEST_SUITE_P(Buttons, EndTest,
                         testing::Values(EndCase{wxID_APPLY, wxID_OK, true},
                                         EndCase{wxID_CANCEL, wxID_CANCEL, false}));

TEST_F(KeyBinderDialogTest, EscapeInTheKeyFieldEmptiesItAndLeavesTheDialogOpen)
{
    dialog->Show();
    SelectCopy();
    wxTextCtrl* field = wxDynamicCast(Find(Panel::kIdKeyField), wxTextCtrl);
    ASSERT_TRUE(RealInput::Focus(field));
    RealInput::Type("q");
    // Escape is sent once the "q" has arrived. Otherwise an empty field below would not prove that
    // Escape emptied it.
    ASSERT_TRUE(RealInput::WaitFor([field] { return field->GetValue() == "q"; }));
    RealInput::Press(WXK_ESCAPE);
    EXPECT_TRUE(RealInput::WaitFor([field] { return field->GetValue().empty(); }));
    // Lets the time limit run out, so that a dialog closing late is still noticed by the next
    // check.
    RealInput::WaitFor([] { return false; }, 200);
    EXPECT_TRUE(dialog->IsShown());

    // With the focus on the command tree the same key must reach the dialog, which shows that the
    // exception is tied to the key field.
    ASSERT_TRUE(RealInput::Focus(Find(Panel::kIdCommands)));
    RealInput::Press(WXK_ESCAPE);
    EXPECT_TRUE(RealInput::WaitFor([this] { return !dialog->IsShown(); }))
        << "elsewhere Escape still closes the dialog";
}

} // namespace
