#include "bindings/wxKeyBind.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/TraceLog.h"

#include <gtest/gtest.h>

namespace {

enum Expect {
    kEmpty,          // no name, no trace line
    kEmptyIgnored,   // no name, the "ignored key" line
    kEmptyUnknown,   // no name, the "unknown key" line
    kItself,         // the character of the code
    kNumpad          // the keypad name followed by " (numpad)"
};

struct KeyCodeRow {
    int first;
    int last;
    Expect expect;
};

// Every row of the naming rules, with the 2.8 key code values written out.
const KeyCodeRow kKeyCodeRows[] = {
    {306, 306, kEmpty}, {308, 308, kEmpty},
    {300, 302, kEmptyIgnored}, {304, 305, kEmptyIgnored}, {310, 310, kEmptyIgnored},
    {364, 365, kEmptyIgnored},
    {8, 9, kEmpty}, {13, 13, kEmpty}, {27, 27, kEmpty}, {32, 32, kEmpty}, {127, 127, kEmpty},
    {303, 303, kEmpty}, {309, 309, kEmpty}, {311, 323, kEmpty}, {334, 339, kEmpty},
    {340, 363, kEmpty}, {366, 367, kEmpty},
    {'A', 'Z', kItself}, {'a', 'z', kItself}, {'0', '9', kItself},
    {324, 333, kNumpad}, {368, 392, kNumpad},
    {307, 307, kEmptyUnknown}, {0, 7, kEmptyUnknown}, {10, 12, kEmptyUnknown},
    {14, 26, kEmptyUnknown}, {28, 31, kEmptyUnknown}, {33, 47, kEmptyUnknown},
    {58, 64, kEmptyUnknown}, {91, 96, kEmptyUnknown}, {123, 126, kEmptyUnknown},
    {128, 255, kEmptyUnknown}, {256, 299, kEmptyUnknown}, {393, 512, kEmptyUnknown},
    {-3, -1, kEmptyUnknown},
};

wxString ExpectedName(int code, Expect expect)
{
    if (expect == kItself)
        return wxString(wxUniChar(code));
    if (expect == kNumpad)
        return wxKeyBind::NumpadKeyName(code) + " (numpad)";
    return wxString();
}

wxArrayString ExpectedTrace(int code, Expect expect)
{
    wxArrayString lines;
    if (expect == kEmptyIgnored)
        lines.Add(wxString::Format("wxKeyBind::KeyCodeToString - ignored key: [%d]", code));
    if (expect == kEmptyUnknown)
        lines.Add(wxString::Format("wxKeyBind::KeyCodeToString - unknown key: [%d]", code));
    return lines;
}

TEST(KeyCodeToString, EveryRowGivesItsNameAndTraceLine)
{
    for (const KeyCodeRow& row : kKeyCodeRows) {
        for (int code = row.first; code <= row.last; ++code) {
            TraceLog::Active().Clear();
            EXPECT_EQ(wxKeyBind::KeyCodeToString(code), ExpectedName(code, row.expect))
                << "code " << code;
            EXPECT_EQ(TraceLog::Active().Messages(wxLOG_Debug), ExpectedTrace(code, row.expect))
                << "code " << code;
        }
    }
}

TEST(KeyCodeToString, NamesTheKeysUsersType)
{
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {97, "a"}, {65, "A"}, {55, "7"}, {329, "5 (numpad)"}, {370, "ENTER (numpad)"},
        {371, "F1 (numpad)"}, {392, "/ (numpad)"}, {388, "+ (numpad)"}, {344, ""}, {315, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxKeyBind::KeyCodeToString(c.code), c.name) << "code " << c.code;
}

TEST(NumpadKeyName, NamesEveryKeypadKeyAndNothingElse)
{
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {324, "0"}, {325, "1"}, {326, "2"}, {327, "3"}, {328, "4"}, {329, "5"}, {330, "6"},
        {331, "7"}, {332, "8"}, {333, "9"}, {368, "SPACE"}, {369, "TAB"}, {370, "ENTER"},
        {371, "F1"}, {372, "F2"}, {373, "F3"}, {374, "F4"}, {375, "HOME"}, {376, "LEFT"},
        {377, "UP"}, {378, "RIGHT"}, {379, "DOWN"}, {380, "PAGEUP"}, {381, "PAGEDOWN"},
        {382, "END"}, {383, "BEGIN"}, {384, "INSERT"}, {385, "DELETE"}, {386, "="},
        {387, "*"}, {388, "+"}, {389, "SEPARATOR"}, {390, "-"}, {391, "."}, {392, "/"},
        {323, ""}, {334, ""}, {367, ""}, {393, ""}, {53, ""}, {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxKeyBind::NumpadKeyName(c.code), c.name) << "code " << c.code;
}

TEST(ModifiersFromText, FindsModifierWordsAnywhereInAnyCase)
{
    const struct {
        const char* text;
        int flags;
    } cases[] = {
        {"ctrl+shift+a", 6}, {"Alt+F4", 1}, {"Ctrl+Alt+Shift+X", 7}, {"", 0}, {"Kalt", 1},
        {"q", 0}, {"SHIFTALT", 5}, {"cTrL", 2}, {"5 (numpad)", 0}, {"alctrl", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxKeyBind::ModifiersFromText(c.text), c.flags) << c.text;
}

TEST(KeyBindEquals, ComparesFlagsAndExactText)
{
    const wxKeyBind unset;
    const wxKeyBind empty("");
    EXPECT_EQ(unset.GetModifiers(), -1);
    EXPECT_EQ(empty.GetModifiers(), 0);
    EXPECT_FALSE(unset.Equals(empty));

    const wxKeyBind upper("Ctrl+A");
    const wxKeyBind lower("ctrl+a");
    EXPECT_EQ(upper.GetModifiers(), 2);
    EXPECT_EQ(lower.GetModifiers(), 2);
    EXPECT_FALSE(upper.Equals(lower));
    EXPECT_TRUE(upper.Equals(wxKeyBind("Ctrl+A")));
}

TEST(KeyBindCopyFrom, TakesFlagsAndTextEvenFromAnUnsetStroke)
{
    wxKeyBind stroke("Alt+Q");
    stroke.CopyFrom(wxKeyBind());
    EXPECT_EQ(stroke.GetModifiers(), -1);
    EXPECT_EQ(stroke.GetKeyText(), "");
    stroke.CopyFrom(wxKeyBind("Shift+Z"));
    EXPECT_TRUE(stroke.Equals(wxKeyBind("Shift+Z")));
}

TEST(KeyEventToString, NamesTheKeyCodeAndIgnoresModifiers)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = 'A';
    event.SetControlDown(true);
    event.SetShiftDown(true);
    EXPECT_EQ(wxKeyBind::KeyEventToString(event), "A");
    event.m_keyCode = WXK_CONTROL;
    EXPECT_EQ(wxKeyBind::KeyEventToString(event), "");
}

} // namespace
