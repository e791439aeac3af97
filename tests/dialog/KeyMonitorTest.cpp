// The key monitor field inside a key configuration panel: its rules for each key, first with
// key events as the toolkit delivers them, then with real keys typed through the X server.
#include "tests/dialog/PanelHarness.h"
#include "tests/dialog/RealInput.h"

#include "bindings/wxKeyMonitorTextCtrl.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/textctrl.h>

namespace {

using Panel = wxKeyConfigPanel;

enum Edge { kDown, kUp };

// One row of the rule table: the field holds the first text, gets a single event and must then
// hold the last one. The flag is separate because some keys are reported without altering the
// text, such as F5 on "ab".
struct KeyCase {
    const char* before;
    Edge edge;
    int keyCode;
    const char* after;
    bool notified;   // the change is reported as a text change
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase; without it a failing row is shown as raw bytes. The Backspace row on "ab" prints as
// "ab" down 8.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << '"' << c.before << "\" " << (c.edge == kDown ? "down " : "up ") << c.keyCode;
}

// Counts the text-changed notifications of the key field.
class KeyFieldTest : public testing::Test {
protected:
    KeyFieldTest()
    {
        // The members are built before this body runs, so the key field already exists. Skip
        // passes the event on to other handlers; without it the counting would change what is
        // tested.
        field()->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            ++notifications;
            event.Skip();
        });
    }

    wxKeyMonitorTextCtrl* field() const
    {
        return ui.Control<wxKeyMonitorTextCtrl>(Panel::kIdKeyField);
    }

    void Send(Edge edge, int keyCode)
    {
        if (edge == kDown)
            ui.KeyDown(keyCode);
        else
            ui.KeyUp(keyCode);
    }

    PanelHarness ui;
    int notifications = 0;
};

class KeyRuleTest : public KeyFieldTest, public testing::WithParamInterface<KeyCase> {};

// The field does not have the focus here, so Tab moves it nowhere either.
TEST_P(KeyRuleTest, WithACommandSelected)
{
    const KeyCase& c = GetParam();
    ui.SelectNode("Edit/Paste");
    // ChangeValue, unlike SetValue, sends no text event. The count is still reset, because
    // selecting the node may have changed the field.
    field()->ChangeValue(c.before);
    notifications = 0;
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(field(), focus);
    Send(c.edge, c.keyCode);
    EXPECT_EQ(c.after, field()->GetValue());
    EXPECT_EQ(c.notified ? 1 : 0, notifications);
    EXPECT_EQ(focus, wxWindow::FindFocus());
    // Runs whatever a key may have queued, so that a shortcut added late would show in the list.
    // Paste starts with c and x in the standard profile.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Texts({"c", "x"}), ui.Shortcuts());
}

// In these rows key-down appends the key's name with no separator: 'B' on "a" gives "ab", keypad
// plus on "a" gives "a+ (numpad)". Key-up of a letter writes only to an empty field or after a
// trailing plus, so 'B' on "a+" gives "a+b" while 'A' on "a" changes nothing. Backspace drops the
// last character on key-down only; Escape and Delete empty the field on either edge.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRuleTest,
    testing::Values(KeyCase{"", kDown, 'A', "a", true},
                    KeyCase{"a", kDown, 'B', "ab", true},
                    KeyCase{"", kDown, '7', "7", true},
                    KeyCase{"a", kUp, 'A', "a", false},
                    KeyCase{"", kUp, 'A', "a", true},
                    KeyCase{"a+", kUp, 'B', "a+b", true},
                    KeyCase{"ab", kDown, WXK_F5, "ab", true},
                    KeyCase{"ab", kDown, WXK_UP, "ab", true},
                    KeyCase{"ab", kDown, WXK_SPACE, "ab", true},
                    KeyCase{"ab", kDown, WXK_CONTROL, "ab", true},
                    KeyCase{"ab", kDown, '*', "ab", true},
                    KeyCase{"", kDown, WXK_NUMPAD5, "5 (numpad)", true},
                    KeyCase{"a", kDown, WXK_NUMPAD_ADD, "a+ (numpad)", true},
                    KeyCase{"", kDown, WXK_NUMPAD_ENTER, "enter (numpad)", true},
                    KeyCase{"ab", kDown, WXK_BACK, "a", true},
                    KeyCase{"", kDown, WXK_BACK, "", false},
                    KeyCase{"ab", kUp, WXK_BACK, "ab", false},
                    KeyCase{"", kUp, WXK_BACK, "", true},
                    KeyCase{"ab", kDown, WXK_ESCAPE, "", true},
                    KeyCase{"ab", kUp, WXK_ESCAPE, "", true},
                    KeyCase{"ab", kDown, WXK_DELETE, "", true},
                    KeyCase{"ab", kUp, WXK_DELETE, "", true},
                    KeyCase{"ab", kDown, WXK_TAB, "ab", false},
                    KeyCase{"ab", kUp, WXK_TAB, "ab", false},
                    KeyCase{"ab", kUp, WXK_RETURN, "ab", false}));

class NoCommandTest : public KeyFieldTest, public testing::WithParamInterface<int> {};

TEST_P(NoCommandTest, EveryKeyIsIgnored)
{
    // A menu's own node is no command, so keys that work for Paste must leave text, count and list
    // alone here. Both edges are sent, since some keys act on release too.
    ui.SelectNode("Edit");
    field()->ChangeValue("ab");
    notifications = 0;
    Send(kDown, GetParam());
    Send(kUp, GetParam());
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ("ab", field()->GetValue());
    EXPECT_EQ(0, notifications);
    EXPECT_TRUE(ui.Shortcuts().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, NoCommandTest,
                         testing::Values('Q', WXK_BACK, WXK_ESCAPE, WXK_DELETE, WXK_RETURN,
                                         WXK_TAB));

// ---- real keys ----------------------------------------------------------------------------

class RealKeysTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Read before anything can fail: googletest calls TearDown even after a fatal failure in
        // SetUp, and it would then restore the default false instead of the real state.
        numLockWasOn = RealInput::NumLockOn();
        ui.SelectNode("Edit/Paste");
        ASSERT_TRUE(RealInput::Focus(field())) << "the key field did not get the focus";
    }

    void TearDown() override { EXPECT_TRUE(RealInput::SetNumLock(numLockWasOn)); }

    wxKeyMonitorTextCtrl* field() const
    {
        return ui.Control<wxKeyMonitorTextCtrl>(Panel::kIdKeyField);
    }

    // Polls because typed keys reach the field only as the event loop runs; a mismatch takes the
    // full default wait of three seconds.
    bool FieldShows(const wxString& text)
    {
        return RealInput::WaitFor([&] { return field()->GetValue() == text; });
    }

    bool FocusIsOn(int id)
    {
        wxWindow* target = ui.Panel()->FindWindow(id);
        return RealInput::WaitFor([target] { return wxWindow::FindFocus() == target; });
    }

    bool numLockWasOn = false;
    PanelHarness ui;
};

TEST_F(RealKeysTest, LettersInTurnGiveTheirNames)
{
    RealInput::Type("ab");
    EXPECT_TRUE(FieldShows("ab")) << field()->GetValue();
}

TEST_F(RealKeysTest, ControlWithALetterGivesTheLetterAlone)
{
    RealInput::Press('A', wxMOD_CONTROL);
    EXPECT_TRUE(FieldShows("a")) << field()->GetValue();
}

TEST_F(RealKeysTest, NoTypedCharacterReachesTheNativeControl)
{
    RealInput::Type("a b.,-;1");
    EXPECT_TRUE(FieldShows("ab1")) << field()->GetValue();
    // So far only a, b and 1 have had an effect. Ctrl+V counts as the letter v instead of pasting,
    // and Left and Home neither add text nor move the place where z goes: "ab1" becomes "ab1v",
    // then "ab1vz".
    RealInput::Press('V', wxMOD_CONTROL);
    RealInput::Press(WXK_LEFT);
    RealInput::Press(WXK_HOME);
    RealInput::Type("z");
    EXPECT_TRUE(FieldShows("ab1vz")) << field()->GetValue();
}

TEST_F(RealKeysTest, WithoutACommandNothingIsTyped)
{
    ui.SelectNode("Edit");
    ASSERT_TRUE(RealInput::Focus(field()));
    RealInput::Type("ab c");
    RealInput::Press(WXK_RETURN);
    // The condition never holds, so this just runs the event loop for 200 ms and gives late keys
    // time to arrive before their absence is checked.
    RealInput::WaitFor([] { return false; }, 200);
    EXPECT_EQ("", field()->GetValue());
    EXPECT_EQ(field(), wxWindow::FindFocus());
}

// Without a command the field is left as any field is: forward to the shortcut list, created
// after it, backward to the command tree, created before it.
TEST_F(RealKeysTest, WithoutACommandTabAndShiftTabLeaveTheField)
{
    ui.SelectNode("Edit");
    ASSERT_TRUE(RealInput::Focus(field()));
    RealInput::Press(WXK_TAB);
    EXPECT_TRUE(FocusIsOn(Panel::kIdShortcuts));
    ASSERT_TRUE(RealInput::Focus(field()));
    RealInput::Press(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(FocusIsOn(Panel::kIdCommands));
    EXPECT_EQ("", field()->GetValue());
}

struct KeypadCase {
    bool numLock;
    int keyCode;
    const char* name;
};

class KeypadTest : public RealKeysTest, public testing::WithParamInterface<KeypadCase> {};

TEST_P(KeypadTest, KeypadKeysGiveTheirNumpadNames)
{
    // When the state has to change, this types a real Num Lock key into the field, which has had
    // the focus since SetUp. The exact match below thus also requires that Num Lock itself adds no
    // text.
    ASSERT_TRUE(RealInput::SetNumLock(GetParam().numLock));
    ASSERT_TRUE(RealInput::Focus(field()));
    RealInput::Press(GetParam().keyCode);
    EXPECT_TRUE(FieldShows(GetParam().name)) << field()->GetValue();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadTest,
    testing::Values(KeypadCase{true, WXK_NUMPAD5, "5 (numpad)"},
                    KeypadCase{true, WXK_NUMPAD0, "0 (numpad)"},
                    KeypadCase{false, WXK_NUMPAD5, "begin (numpad)"},
                    KeypadCase{false, WXK_NUMPAD8, "up (numpad)"},
                    KeypadCase{true, WXK_NUMPAD_ADD, "+ (numpad)"},
                    KeypadCase{true, WXK_NUMPAD_ENTER, "enter (numpad)"}));

TEST_F(RealKeysTest, BackspaceEscapeAndDeleteEdit)
{
    RealInput::Type("abc");
    ASSERT_TRUE(FieldShows("abc"));
    RealInput::Press(WXK_BACK);
    EXPECT_TRUE(FieldShows("ab"));
    RealInput::Press(WXK_ESCAPE);
    EXPECT_TRUE(FieldShows(""));
    // Escape has left the field empty, so q gives Delete something to clear.
    RealInput::Type("q");
    RealInput::Press(WXK_DELETE);
    EXPECT_TRUE(FieldShows(""));
}

TEST_F(RealKeysTest, EnterAddsTheKeyText)
{
    RealInput::Type("q");
    RealInput::Press(WXK_RETURN);
    EXPECT_TRUE(RealInput::WaitFor([this] { return ui.Shortcuts() == Texts({"c", "x", "q"}); }))
        << testing::PrintToString(ui.Shortcuts());
    EXPECT_TRUE(FieldShows(""));
}

TEST_F(RealKeysTest, TabGoesToAddWhenItIsEnabled)
{
    RealInput::Type("q");
    RealInput::Press(WXK_TAB);
    EXPECT_TRUE(FocusIsOn(Panel::kIdAddKey));
    EXPECT_EQ("q", field()->GetValue());
}

TEST_F(RealKeysTest, TabGoesToApplyThenCancelPastDisabledButtons)
{
    // The field is empty here, so Tab passes the Add button and lands on Apply; with Apply
    // disabled it goes one further, to Cancel.
    RealInput::Press(WXK_TAB);
    EXPECT_TRUE(FocusIsOn(wxID_APPLY));
    ui.Panel()->FindWindow(wxID_APPLY)->Disable();
    ASSERT_TRUE(RealInput::Focus(field()));
    RealInput::Press(WXK_TAB);
    EXPECT_TRUE(FocusIsOn(wxID_CANCEL));
}

TEST(RealKeysWithoutApplyRowTest, TabStaysWhenNoButtonQualifies)
{
    // Builds its own panel instead of using the fixture, because it needs one with kUseTree alone,
    // without the Apply row that would give Tab a place to go.
    PanelHarness ui(Panel::kUseTree);
    ui.SelectNode("Edit/Copy");
    wxWindow* field = ui.Panel()->FindWindow(Panel::kIdKeyField);
    ASSERT_TRUE(RealInput::Focus(field));
    RealInput::Press(WXK_TAB);
    RealInput::WaitFor([] { return false; }, 200);
    EXPECT_EQ(field, wxWindow::FindFocus());
}

} // namespace
