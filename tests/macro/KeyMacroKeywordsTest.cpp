#include "macro/KeyMacroKeywords.h"

#include "platform/win32.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

std::string NameAt(int index)
{
    return KeyMacroKeywords::Row(index).name;
}

// The whole table in order, with the codes as numbers, so that a wrong constant, a misspelt name,
// a swapped pair of rows or a row in the wrong place shows up.
struct ExpectedRow {
    const char* name;
    KeywordKind kind;
    int value;
};

constexpr KeywordKind K = KeywordKind::Key;
constexpr KeywordKind A = KeywordKind::Action;
constexpr KeywordKind B = KeywordKind::MouseButton;

const ExpectedRow kExpectedRows[] = {
    {"ALT", A, 0},          {"BACKSPACE", K, 8},    {"BS", K, 8},          {"DEL", K, 46},
    {"DELETE", K, 46},      {"DOWN", K, 40},        {"END", K, 35},        {"ENTER", K, 13},
    {"ESC", K, 27},         {"ESCAPE", K, 27},      {"F1", K, 112},        {"F2", K, 113},
    {"F3", K, 114},         {"F4", K, 115},         {"F5", K, 116},        {"F6", K, 117},
    {"F7", K, 118},         {"F8", K, 119},         {"F9", K, 120},        {"F10", K, 121},
    {"F11", K, 122},        {"F12", K, 123},        {"HOME", K, 36},       {"INS", K, 45},
    {"INSERT", K, 45},      {"LEFT", K, 37},        {"PGDN", K, 34},       {"PGUP", K, 33},
    {"RIGHT", K, 39},       {"SPACE", K, 32},       {"TAB", K, 9},         {"UP", K, 38},
    {"PRINTSCREEN", K, 44}, {"LWIN", K, 91},        {"RWIN", K, 92},       {"SCROLLLOCK", K, 145},
    {"NUMLOCK", K, 144},    {"CTRLBREAK", K, 3},    {"PAUSE", K, 19},      {"CAPSLOCK", K, 20},
    {"NUMPAD0", K, 96},     {"NUMPAD1", K, 97},     {"NUMPAD2", K, 98},    {"NUMPAD3", K, 99},
    {"NUMPAD4", K, 100},    {"NUMPAD5", K, 101},    {"NUMPAD6", K, 102},   {"NUMPAD7", K, 103},
    {"NUMPAD8", K, 104},    {"NUMPAD9", K, 105},    {"NUMPADMULT", K, 106}, {"NUMPADADD", K, 107},
    {"NUMPADSUB", K, 109},  {"NUMPADDOT", K, 110},  {"NUMPADDIV", K, 111}, {"MENU", K, 93},
    {"LCTRL", K, 162},      {"RCTRL", K, 163},      {"LALT", K, 164},      {"RALT", K, 165},
    {"LSHIFT", K, 160},     {"RSHIFT", K, 161},     {"SLEEP", K, 95},      {"NUMPADENTER", A, 7},
    {"CTRLDOWN", A, 1},     {"CTRLUP", A, 2},       {"ALTDOWN", A, 3},     {"ALTUP", A, 4},
    {"SHIFTDOWN", A, 5},    {"SHIFTUP", A, 6},      {"ASC", A, 8},         {"WAIT", A, 9},
    {"LBUTTON", B, 1},      {"MBUTTON", B, 4},      {"RBUTTON", B, 2},     {"SHIFT", K, 16},
    {"MENU", K, 18},        {"CONTROL", K, 17},
};

TEST(KeyMacroKeywords, EveryRowInOrder)
{
    ASSERT_EQ(KeyMacroKeywords::Count(), static_cast<int>(std::size(kExpectedRows)));
    for (int i = 0; i < KeyMacroKeywords::Count(); ++i) {
        const KeywordRow& row = KeyMacroKeywords::Row(i);
        const ExpectedRow& expected = kExpectedRows[i];
        EXPECT_STREQ(row.name, expected.name) << "row " << i + 1;
        EXPECT_EQ(row.kind, expected.kind) << "row " << i + 1 << " " << expected.name;
        EXPECT_EQ(row.value, expected.value) << "row " << i + 1 << " " << expected.name;
    }
}

// The reverse lookup over every byte and beyond: the first expected row holding the code, or none.
TEST(KeyMacroKeywords, KeywordForCodeOfEveryCodeIsTheFirstRowHoldingIt)
{
    for (int code = -1; code <= 256; ++code) {
        std::string expected;
        for (const ExpectedRow& row : kExpectedRows) {
            if (row.value == code) {
                expected = row.name;
                break;
            }
        }
        EXPECT_EQ(KeyMacroKeywords::KeywordForCode(code), expected) << "code " << code;
    }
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

// The names of one cell of the README's keyword table; "`F1` … `F12`" stands for the run of
// numbered names between.
void AddReadmeNames(const std::string& cell, std::set<std::string>& names)
{
    static const std::regex kName("`([A-Z]+)([0-9]*)`( … `([A-Z]+)([0-9]+)`)?");
    for (std::sregex_iterator it(cell.begin(), cell.end(), kName), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (!m[3].matched || m[1] != m[4] || m[2].length() == 0) {
            names.insert(m[1].str() + m[2].str());
            if (m[3].matched)
                names.insert(m[4].str() + m[5].str());
            continue;
        }
        for (int n = std::stoi(m[2].str()); n <= std::stoi(m[5].str()); ++n)
            names.insert(m[1].str() + std::to_string(n));
    }
}

// The first column of the table under the README's "Key macros" heading.
std::set<std::string> ReadmeKeywords()
{
    std::ifstream in(TAPWIRE_README);
    std::set<std::string> names;
    std::string line;
    bool inSection = false;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line.rfind("### Key macros", 0) == 0)
            inSection = true;
        else if (inSection && line.rfind("| keywords |", 0) == 0)
            inTable = true;
        else if (inTable && line.rfind("|", 0) != 0)
            break;
        else if (inTable)
            AddReadmeNames(line.substr(1, line.find('|', 1) - 1), names);
    }
    return names;
}

// Plugin authors learn the language from the README: a keyword added here or renamed there shows.
TEST(KeyMacroKeywords, TheReadmesTableNamesEveryKeywordAndNoOther)
{
    std::set<std::string> table;
    for (int i = 0; i < KeyMacroKeywords::Count(); ++i)
        table.insert(NameAt(i));
    const std::set<std::string> readme = ReadmeKeywords();
    std::set<std::string> missing;
    std::set<std::string> unknown;
    for (const std::string& name : table)
        if (!readme.count(name))
            missing.insert(name);
    for (const std::string& name : readme)
        if (!table.count(name))
            unknown.insert(name);
    EXPECT_TRUE(missing.empty()) << "not in the README: " << ::testing::PrintToString(missing);
    EXPECT_TRUE(unknown.empty()) << "no keyword: " << ::testing::PrintToString(unknown);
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
