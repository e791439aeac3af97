#include "macro/KeyMacroKeywords.h"

#include "platform/win32.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

std::string NameAt(int index)
{
    return KeyMacroKeywords::Row(index).name;
}

TEST(KeyMacroKeywords, HoldsSeventyEightUpperCaseRowsOfUsedKinds)
{
    ASSERT_EQ(KeyMacroKeywords::Count(), 78);
    for (int i = 0; i < KeyMacroKeywords::Count(); ++i) {
        const KeywordRow& row = KeyMacroKeywords::Row(i);
        std::string name = row.name;
        EXPECT_FALSE(name.empty()) << "row " << i;
        for (char c : name)
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)))
                << name;
        EXPECT_TRUE(row.kind == KeywordKind::Key || row.kind == KeywordKind::Action ||
                    row.kind == KeywordKind::MouseButton)
            << name;
    }
}

// Every name finds its own row, except the second "MENU", which only the reverse lookup reaches.
TEST(KeyMacroKeywords, EveryNameFindsItsRowAndMenuFindsTheAppsKey)
{
    for (int i = 0; i < KeyMacroKeywords::Count(); ++i) {
        if (NameAt(i) != "MENU") {
            EXPECT_EQ(KeyMacroKeywords::FindKeyword(NameAt(i)), i) << NameAt(i);
        }
    }
    EXPECT_EQ(NameAt(55), "MENU");
    EXPECT_EQ(KeyMacroKeywords::Row(55).value, VK_APPS);
    EXPECT_EQ(NameAt(76), "MENU");
    EXPECT_EQ(KeyMacroKeywords::Row(76).kind, KeywordKind::Key);
    EXPECT_EQ(KeyMacroKeywords::Row(76).value, VK_MENU);
    EXPECT_EQ(KeyMacroKeywords::FindKeyword("MENU"), 55);
}

TEST(KeyMacroKeywords, FindKeywordIsExactAndCaseSensitive)
{
    for (const char* name : {"enter", "Enter", "ENTE", "ENTERX", " ENTER", "", "F13", "NUMPAD10"})
        EXPECT_EQ(KeyMacroKeywords::FindKeyword(name), -1) << '"' << name << '"';
}

TEST(KeyMacroKeywords, FunctionAndKeypadDigitRowsFollowTheirNumbering)
{
    for (int n = 1; n <= 12; ++n) {
        int index = KeyMacroKeywords::FindKeyword(wxString::Format("F%d", n));
        EXPECT_EQ(index, 9 + n);
        EXPECT_EQ(KeyMacroKeywords::Row(index).kind, KeywordKind::Key);
        EXPECT_EQ(KeyMacroKeywords::Row(index).value, VK_F1 + n - 1);
    }
    for (int d = 0; d <= 9; ++d) {
        int index = KeyMacroKeywords::FindKeyword(wxString::Format("NUMPAD%d", d));
        EXPECT_EQ(index, 40 + d);
        EXPECT_EQ(KeyMacroKeywords::Row(index).kind, KeywordKind::Key);
        EXPECT_EQ(KeyMacroKeywords::Row(index).value, VK_NUMPAD0 + d);
    }
}

// The player dispatches on kind and value, so the rows that are not plain keys must be exact.
TEST(KeyMacroKeywords, ActionAndButtonRowsCarryTheirCodes)
{
    struct Expected { const char* name; KeywordKind kind; int value; };
    const Expected rows[] = {
        {"ALT", KeywordKind::Action, 0},         {"CTRLDOWN", KeywordKind::Action, 1},
        {"CTRLUP", KeywordKind::Action, 2},      {"ALTDOWN", KeywordKind::Action, 3},
        {"ALTUP", KeywordKind::Action, 4},       {"SHIFTDOWN", KeywordKind::Action, 5},
        {"SHIFTUP", KeywordKind::Action, 6},     {"NUMPADENTER", KeywordKind::Action, 7},
        {"ASC", KeywordKind::Action, 8},         {"WAIT", KeywordKind::Action, 9},
        {"LBUTTON", KeywordKind::MouseButton, 1}, {"RBUTTON", KeywordKind::MouseButton, 2},
        {"MBUTTON", KeywordKind::MouseButton, 4}, {"SHIFT", KeywordKind::Key, VK_SHIFT},
        {"CONTROL", KeywordKind::Key, VK_CONTROL}, {"CAPSLOCK", KeywordKind::Key, VK_CAPITAL},
        {"NUMPADDIV", KeywordKind::Key, VK_DIVIDE}, {"RALT", KeywordKind::Key, VK_RMENU},
    };
    int actions = 0;
    int buttons = 0;
    for (int i = 0; i < KeyMacroKeywords::Count(); ++i) {
        actions += KeyMacroKeywords::Row(i).kind == KeywordKind::Action;
        buttons += KeyMacroKeywords::Row(i).kind == KeywordKind::MouseButton;
    }
    EXPECT_EQ(actions, 10);
    EXPECT_EQ(buttons, 3);
    for (const Expected& e : rows) {
        int index = KeyMacroKeywords::FindKeyword(e.name);
        ASSERT_GE(index, 0) << e.name;
        EXPECT_EQ(KeyMacroKeywords::Row(index).kind, e.kind) << e.name;
        EXPECT_EQ(KeyMacroKeywords::Row(index).value, e.value) << e.name;
    }
}

TEST(KeyMacroKeywords, KeywordForCodeTakesTheFirstRowWithThatValue)
{
    struct Case { int code; const char* name; };
    const Case cases[] = {
        {0, "ALT"},          {1, "CTRLDOWN"},   {2, "CTRLUP"},      {3, "CTRLBREAK"},
        {4, "ALTUP"},        {7, "NUMPADENTER"}, {8, "BACKSPACE"},  {9, "TAB"},
        {13, "ENTER"},       {18, "MENU"},      {27, "ESC"},        {45, "INS"},
        {46, "DEL"},         {93, "MENU"},      {16, "SHIFT"},      {17, "CONTROL"},
        {123, "F12"},        {165, "RALT"},     {65, ""},           {48, ""},
        {VK_F13, ""},        {VK_OEM_1, ""},    {-1, ""},           {256, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyMacroKeywords::KeywordForCode(c.code), c.name) << "code " << c.code;
}

TEST(KeyMacroKeywords, ExtendedKeysAreTheNavigationBlockAppsDivideAndRightModifiers)
{
    const int extended[] = {33, 34, 35, 36, 37, 38, 39, 40, 45, 46, 93, 111, 163, 165};
    for (int code = -1; code <= 256; ++code) {
        bool expected = false;
        for (int e : extended)
            expected = expected || e == code;
        EXPECT_EQ(KeyMacroKeywords::IsExtendedKey(code), expected) << "code " << code;
    }
}

}  // namespace
