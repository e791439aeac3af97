// The pure rules of the mirror: how a host text becomes a mirror label, and the identifier a
// menu path gives.
#include "host/HostCodePage.h"
#include "menu/MenuLabel.h"
#include "menu/MenuMirror.h"
#include "menu/MenuTitles.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

struct LabelCase {
    const char* hostText;
    const char* label;  // null: the entry is not mirrored
};

const LabelCase kLabelCases[] = {
    {"&Copy\tCtrl+C", "&Copy\tCtrl+C"},
    {"Save   ", "Save"},
    // Numbered entries: a digit or sign second and a space third, unless a digit is first.
    {"&1 C:\\Models\\house.skp", nullptr},
    {"&+ Zoom", nullptr},
    {"A- b", nullptr},
    {"+5 Zoom", nullptr},
    // A number (or nothing) first: the second word is the label.
    {"10 Items", "Items"},
    {"10 Items More", "Items"},
    {"5 Items", "Items"},
    {"+12 Zoom", "Zoom"},
    {"- Foo", "Foo"},
    {" Leading", "Leading"},
    {"1 Undo Step", "Undo"},
    {"2nd Item", "2nd Item"},
    {"10\tItems", "10\tItems"},
    // Labels that end up empty are not mirrored.
    {"12", nullptr},
    {"1 ", nullptr},
    {"10  Items", nullptr},
    {"   ", nullptr},
    {"/", nullptr},
    // Stable heads, compared case-sensitively on the label as it is then.
    {"Undo Step", "Undo"},
    {"Undo/Redo", "Undo"},
    {"&Undo Move\tCtrl+Z", "&Undo Move\tCtrl+Z"},
    {"Redo", "Redo"},
    {"Redo Paste\tCtrl+Y", "Redo"},
    {"Component (3)", "Component"},
    {"Component Edit", "Component Edit"},
    {"Group (2)", "Group"},
    {"Group", "Group"},
    // Path separators and page key names give way to spaces.
    {"Import/Export", "Import Export"},
    {"Tools/", "Tools"},
    {"Next [Page Down]", "Next"},
    {"&Previous Scene [Page Up]\tPgUp", "&Previous Scene  \tPgUp"},
};

TEST(NormaliseMenuLabel, GivesTheMirrorLabelOrSkipsTheEntry)
{
    for (const LabelCase& c : kLabelCases) {
        wxString label = "unchanged";
        const bool mirrored = MenuMirror::NormaliseMenuLabel(wxString::FromUTF8(c.hostText), &label);
        if (c.label) {
            EXPECT_TRUE(mirrored) << '"' << c.hostText << '"';
            EXPECT_EQ(label.utf8_string(), c.label) << '"' << c.hostText << '"';
        } else {
            EXPECT_FALSE(mirrored) << '"' << c.hostText << "\" gave \"" << label.utf8_string() << '"';
        }
    }
}

struct StripCase {
    const char* text;
    const char* label;
    const char* toolkitText;  // what the mirror gives the toolkit: no accelerator text
};

// Only the "&" mnemonics and the accelerator text go; the toolkit's default would also cut a
// trailing "(&X)". An "&" makes the TAB after it part of the label, and then the toolkit keeps it.
const StripCase kStripCases[] = {
    {"&Copy\tCtrl+C", "Copy", "&Copy"},
    {"Options(&O)", "Options(O)", "Options(&O)"},
    {"&Tools(&T)", "Tools(T)", "&Tools(&T)"},
    {"Fish && Chips", "Fish & Chips", "Fish && Chips"},
    {"A(&&B)", "A(&B)", "A(&&B)"},
    {"a\tb\tc", "a", "a"},
    {"&", "", "&"},
    {"\tCtrl+C", "", ""},
    {"Odd&\tTab\tCtrl+O", "Odd\tTab", "Odd&\tTab"},
    {"Ham&&\tEggs", "Ham&", "Ham&&"},
};

TEST(MenuLabel, StripsMnemonicsAndTheAcceleratorText)
{
    for (const StripCase& c : kStripCases) {
        SCOPED_TRACE(c.text);
        const wxString label = MenuLabel::Of(c.text);
        EXPECT_EQ(label.utf8_string(), c.label);
        const wxString toolkitText = MenuLabel::WithoutAccelerator(c.text);
        EXPECT_EQ(toolkitText.utf8_string(), c.toolkitText);
        EXPECT_EQ(MenuLabel::Of(toolkitText), label) << "the toolkit's text reads as the host's";
        EXPECT_TRUE(MenuLabel::Reads(c.text, label.wc_str()));
        EXPECT_FALSE(MenuLabel::Reads(c.text, (label + "x").wc_str()));
        if (!label.empty()) {
            EXPECT_FALSE(MenuLabel::Reads(c.text, label.Left(label.length() - 1).wc_str()));
        }
    }
}

struct TitleCase {
    const char* name;
    int title;       // Find: a host title as wxMenuBar::FindMenu matches it
    int element;     // FindPathElement: the first element of a menu path
};

// Bar positions 0 to 4: "Edit" at 3 is found first at 0, whose label it is.
const char* const kTitles[] = {"&Edit", "File && Stuff", "&Tools(&T)", "Edit", "Second"};

const TitleCase kTitleCases[] = {
    {"&Edit", 0, 0},
    {"Edit", 0, 0},
    {"E&dit", 0, 0},
    {"edit", wxNOT_FOUND, wxNOT_FOUND},
    {"File && Stuff", 1, 1},
    // The label itself names the title as a path element only: a host title read as a label
    // would be "File  Stuff".
    {"File & Stuff", wxNOT_FOUND, 1},
    {"Tools(T)", 2, 2},
    {"&Tools(&T)", 2, 2},
    {"Tools", wxNOT_FOUND, wxNOT_FOUND},
    {"&Second", 4, 4},
    {"", wxNOT_FOUND, wxNOT_FOUND},
};

TEST(MenuTitles, FindTheFirstPositionOfATitleOrAPathElement)
{
    MenuTitles titles;
    for (int position = 0; position < static_cast<int>(std::size(kTitles)); ++position)
        titles.Add(kTitles[position], position);
    for (const TitleCase& c : kTitleCases) {
        EXPECT_EQ(titles.Find(c.name), c.title) << '"' << c.name << '"';
        EXPECT_EQ(titles.FindPathElement(c.name), c.element) << '"' << c.name << '"';
    }
}

struct PathIdCase {
    const char* path;  // UTF-8
    int id;
};

const PathIdCase kPathIdCases[] = {
    {"ab", 293},
    {"Edit/Copy", 4447},
    {"&Edit/&Copy\tCtrl+C", 4447},
    {"a\tb", 97},
    {"&File/New", 3370},
    {"", 0},
    // Bytes of the code page, signed: 0xE9 is -23, 0x80 is -128; a negative sum is made positive.
    {"\xc3\xa9", 23},
    {"a\xc3\xa9", 51},
    {"\xc3\xa9\xc3\xa9", 69},
    {"\xe2\x82\xac", 128},
    // A character the code page cannot hold counts as "?".
    {"\xe3\x81\x82", 63},
};

TEST(MenuPathId, SumsTheSignedBytesOfThePathWeightedByPosition)
{
    for (const PathIdCase& c : kPathIdCases)
        EXPECT_EQ(MenuMirror::MenuPathId(wxString::FromUTF8(c.path)), c.id) << '"' << c.path << '"';
}

TEST(MenuPathId, WrapsLikeA32BitSum)
{
    // 70,000 bytes of 0xFF (-1 each) sum to -2,450,035,000, which a 32-bit sum holds as
    // 1,844,932,296 (the sum plus 2^32).
    const wxString path(wxUniChar(0xFF), 70000);
    EXPECT_EQ(MenuMirror::MenuPathId(path), 1844932296);
}

TEST(HostCodePage, EveryByteSurvivesARoundTrip)
{
    char bytes[256];
    for (int i = 1; i < 256; ++i)
        bytes[i - 1] = static_cast<char>(i);
    bytes[255] = '\0';
    const wxString text = HostCodePage::ToText(bytes);
    ASSERT_EQ(text.length(), 255u);
    EXPECT_EQ(text[0x80 - 1], wxUniChar(0x20AC));
    EXPECT_EQ(text[0x9F - 1], wxUniChar(0x0178));
    EXPECT_EQ(text[0xE9 - 1], wxUniChar(0xE9));
    EXPECT_EQ(HostCodePage::ToBytes(text), std::string(bytes));
}

}  // namespace
