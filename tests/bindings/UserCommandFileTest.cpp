/*
 * Checks the user command file as bytes and as bindings: most tests here fill m_profiles or put
 * raw bytes at m_file, run the writer or the reader, and compare. The writer gives each stroke a
 * method block with a commented-out registration, then repeats the registrations live for Ruby.
 * The reader takes its bindings from the commented lines, so the blocks must come before the
 * initialize method, where reading stops. The last tests take naming, escaping and unquoting
 * alone, since the round trip rests on them.
 */
#include "bindings/UserCommandFile.h"
#include "bindings/UserCommandFormat.h"
#include "bindings/UserCommandNames.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/FileFixture.h"
#include "tests/bindings/TestMenus.h"
#include "tests/bindings/TraceLog.h"
#include "tests/bindings/UserCommandFileFixture.h"

#include <wx/filename.h>
#include <wx/utils.h>

namespace {

// These three constants are the fixed frame of each written file, 5 + 6 + 3 lines, with CRLF line
// ends and lines that hold a single space. The tests compare bytes, so a change to the writer's
// wording or white space must be made here too.
const char kLeadLines[] =
    "# This file is produced and overwritten by the TapWire user command dialog.\r\n"
    "# Any manual additions or changes will be lost, and may crash TapWire.\r\n"
    " \r\n"
    "class UserKbCommandDefinitions\r\n"
    " \r\n";
const char kInitializeLines[] =
    "    def initialize(kbJockeyObj)\r\n"
    "        @kbJockey = kbJockeyObj\r\n"
    "        RegisterAllUserCommands();\r\n"
    "    end # initialization\r\n"
    " \r\n"
    "    def RegisterAllUserCommands()\r\n";
const char kClosingLines[] =
    "    end # RegisterAllUserCommands\r\n"
    " \r\n"
    "end # class UserKbCommandDefinitions\r\n";

TEST_F(UserCommandFileTest, WritesTheWorkedExampleByteForByte)
{
    // Edit/Paste has no stroke and must leave no trace in the file. Edit/Copy has two, so its
    // method is written twice with the same name and body, which Ruby accepts as a redefinition.
    Profile({Command("Edit/Copy", {"ce", "5 (numpad)"}), Command("Edit/Paste", {})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    // No byte order mark comes first. Each block's registration is commented out, as the live ones
    // have to wait until initialize has set @kbJockey.
    const std::string expected = std::string(kLeadLines) +
        "    def Menu_Edit_Copy\r\n"
        "        @kbJockey.TWSendMenuAction(\"Edit/Copy\");\r\n"
        "    end\r\n"
        "        #@kbJockey.RegisterCommand(\"ce\", self, :Menu_Edit_Copy);\r\n"
        " \r\n"
        "    def Menu_Edit_Copy\r\n"
        "        @kbJockey.TWSendMenuAction(\"Edit/Copy\");\r\n"
        "    end\r\n"
        "        #@kbJockey.RegisterCommand(\"5 (numpad)\", self, :Menu_Edit_Copy);\r\n"
        " \r\n" +
        kInitializeLines +
        "        @kbJockey.RegisterCommand(\"ce\", self, :Menu_Edit_Copy);\r\n"
        "        @kbJockey.RegisterCommand(\"5 (numpad)\", self, :Menu_Edit_Copy);\r\n" +
        kClosingLines;
    EXPECT_EQ(ReadBytes(m_file), expected);
}

TEST_F(UserCommandFileTest, CommandsWithoutStrokesGiveTheFourteenLineFile)
{
    // Two profiles, so that neither the commands nor a second profile leaves anything behind when
    // there is no stroke to write.
    Profile({Command("Edit/Copy", {}), Command("Edit/Paste", {})});
    Profile({Command("Edit/Select All", {})}, "Second");
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    EXPECT_EQ(ReadBytes(m_file), std::string(kLeadLines) + kInitializeLines + kClosingLines);
    // A file without bindings gives no profile at all, not an empty one.
    EXPECT_EQ(ReadBack(), nullptr);
    EXPECT_EQ(m_read.GetCount(), 0);
}

TEST_F(UserCommandFileTest, ThreeStrokesGiveThreeBlocksAndReadBackInOrder)
{
    Profile({Command("Edit/Select All", {"sa", "Ctrl+A", "9 (numpad)"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    wxString text = wxString::FromUTF8(ReadBytes(m_file));
    // The frame has 14 lines, each of the three strokes adds a block of 5 and one live
    // registration: 14 + 15 + 3 = 32.
    EXPECT_EQ(text.Freq('\n'), 14 + 3 * 5 + 3);
    EXPECT_EQ(text.Replace("    def Menu_Edit_Select_All\r\n", ""), 3u);
    // Only the live registrations match, because the commented ones have a # between the spaces
    // and the @.
    EXPECT_EQ(text.Replace("        @kbJockey.RegisterCommand(", ""), 3u);

    const wxKeyProfile* read = ReadBack();
    ASSERT_NE(read, nullptr);
    // The three blocks of one path come back as one command with its strokes in file order, not as
    // three commands.
    EXPECT_EQ(Bindings(*read), (std::vector<wxString>{"Edit/Select All|sa|Ctrl+A|9 (numpad)"}));
    const wxCmd* cmd = read->GetCommand(0);
    EXPECT_EQ(cmd->GetName(), "Edit/Select All");
    // The file holds no id; it is found again from the path in the menu bar. Profile names and
    // descriptions are not stored either, so they come back empty.
    EXPECT_EQ(cmd->GetId(), kIdSelectAll);
    EXPECT_EQ(cmd->GetShortcut(1)->GetModifiers(), 2);
    EXPECT_EQ(read->GetName(), "");
    EXPECT_EQ(read->GetDescription(), "");
}

TEST_F(UserCommandFileTest, ProfilesMergeIntoOneCommandPerPathOfAtMostThreeStrokes)
{
    // Edit/Copy collects a and b from the first profile and c from the second; d would be the
    // fourth stroke and is lost. Commands keep the order in which their paths first appear.
    Profile({Command("Edit/Copy", {"a", "b"}), Command("Edit/Paste", {"p"})});
    Profile({Command("Edit/Copy", {"c", "d"}), Command("Edit/Paste Special/Text", {"t"})},
            "Second");
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    const wxKeyProfile* read = ReadBack();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Bindings(*read), (std::vector<wxString>{"Edit/Copy|a|b|c", "Edit/Paste|p",
                                                       "Edit/Paste Special/Text|t"}));
}

TEST_F(UserCommandFileTest, PathsNoLongerInTheMenuBarAreSkippedAndDropped)
{
    // The missing path stands between two known ones, so the test also shows that reading goes on
    // after a skipped block.
    Profile({Command("Edit/Copy", {"c"}), Command("Edit/Gone", {"g"}),
             Command("Edit/Paste", {"p"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    ASSERT_NE(ReadBack(), nullptr);
    EXPECT_EQ(Bindings(*m_read.Item(0)), (std::vector<wxString>{"Edit/Copy|c", "Edit/Paste|p"}));

    // Writing back what was read is what removes the stale path from the file: it never reached
    // m_read.
    ASSERT_TRUE(WriteUserCommandFile(m_read, m_file));
    EXPECT_EQ(wxString::FromUTF8(ReadBytes(m_file)).Find("Gone"), wxNOT_FOUND);
}

// A method block of the file, as the writer makes it.
std::string Block(const std::string& method, const std::string& path, const std::string& key)
{
    // The end line and the blank line are left out, as the reader finds a binding without them.
    // The texts go in unescaped, so a caller must not pass quotes or backslashes that need
    // escaping.
    return "    def " + method + "\r\n" +
           "        @kbJockey.TWSendMenuAction(\"" + path + "\");\r\n" +
           "        #@kbJockey.RegisterCommand(\"" + key + "\", self, :" + method + ");\r\n";
}

TEST_F(UserCommandFileTest, ReadsOnlyBlocksBeforeInitializeWithAKeyTextAndAMenuItem)
{
    const std::string copy = Block("Edit_Copy", "Edit/Copy", "c");
    const std::string paste = Block("Edit_Paste", "Edit/Paste", "p");
    // Dropped are a block with an empty key, a path missing from the menu bar, a path that names a
    // menu and not an item, and whatever follows the initialize line. In each case the blocks
    // around the dropped one must still be read.
    const struct {
        std::string blocks;
        std::vector<wxString> read;
    } cases[] = {
        {copy + paste, {"Edit/Copy|c", "Edit/Paste|p"}},
        {Block("Edit_Copy", "Edit/Copy", "") + Block("Edit_Gone", "Edit/Gone", "g") + paste,
         {"Edit/Paste|p"}},
        {copy + "    def initialize(kbJockeyObj)\r\n" + paste, {"Edit/Copy|c"}},
        {Block("Edit", "Edit", "e") + copy, {"Edit/Copy|c"}},
        // A block without a registration takes the next block's, and that block is spent; the
        // last block without one takes the text of its action line.
        {"    def Edit_Copy\r\n        @kbJockey.TWSendMenuAction(\"Edit/Copy\");\r\n" + paste,
         {"Edit/Copy|p"}},
        {copy + "    def Edit_Paste\r\n        @kbJockey.TWSendMenuAction(\"Edit/Paste\");\r\n",
         {"Edit/Copy|c", "Edit/Paste|Edit/Paste"}},
    };
    // WriteUserCommandFile makes the folder itself, but these cases put the bytes there directly,
    // so it must exist first.
    wxFileName::Mkdir(PathIn("TapWire"));
    for (const auto& c : cases) {
        WriteBytes(m_file, "class UserKbCommandDefinitions\r\n" + c.blocks);
        const wxKeyProfile* read = ReadBack();
        ASSERT_NE(read, nullptr) << c.blocks;
        EXPECT_EQ(Bindings(*read), c.read) << c.blocks;
    }
}

TEST_F(UserCommandFileTest, MenuNamedInitializeDoesNotEndTheBlocks)
{
    // The method becomes Menu_initialize_Now. Without the prefix its def line would begin like the
    // one that ends the blocks, and both bindings would be lost.
    Profile({Command("initialize/Now", {"n"}), Command("Edit/Copy", {"c"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    const wxKeyProfile* read = ReadBack();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Bindings(*read), (std::vector<wxString>{"initialize/Now|n", "Edit/Copy|c"}));
}

TEST_F(UserCommandFileTest, KeyTextsAndPathsWithSpecialCharactersRoundTrip)
{
    const wxString cafe = wxString::FromUTF8("Edit/Caf\xC3\xA9");
    // Each key would break a plain Ruby string in its own way: a quote ends it early, #{x} is
    // evaluated and a last backslash swallows the closing quote, and a line feed splits the line
    // that the reader looks at.
    Profile({Command(cafe, {"a\"b", "#{x}\\", "line\nbreak"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    const std::string bytes = ReadBytes(m_file);
    // The method name gets one underscore for the two bytes of é, while the path keeps the letter
    // in UTF-8. The path is therefore read from the action line; the name could not give it back.
    EXPECT_NE(bytes.find("RegisterCommand(\"a\\\"b\", self, :Menu_Edit_Caf_);"), std::string::npos);
    EXPECT_NE(bytes.find("TWSendMenuAction(\"Edit/Caf\xC3\xA9\");"), std::string::npos);
    const wxKeyProfile* read = ReadBack();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Bindings(*read), (std::vector<wxString>{cafe + "|a\"b|#{x}\\|line\nbreak"}));
}

// Text of another kind is kept as unreadable, so that Apply does not write over it; a file of
// the right kind without bindings, or one of white space alone, has nothing to keep.
TEST_F(UserCommandFileTest, OnlyAFileWhoseFirstClassIsTheDefinitionsIsRead)
{
    const std::string block =
        "    def Edit_Copy\r\n"
        "        @kbJockey.TWSendMenuAction(\"Edit/Copy\");\r\n"
        "    end\r\n"
        "        #@kbJockey.RegisterCommand(\"c\", self, :Edit_Copy);\r\n";
    const SuConfigFile::ReadResult kRead = SuConfigFile::kRead;
    const SuConfigFile::ReadResult kKept = SuConfigFile::kUnreadable;
    // The two answers differ on purpose: read says whether bindings were found, result whether the
    // text counts as ours. The word class in a leading comment already counts as the first class,
    // and an indented class line is refused. The case with a bare line feed also has its block cut
    // before the end line, so the key falls back to the text of the action line.
    const struct {
        std::string text;
        bool read;
        SuConfigFile::ReadResult result;
    } cases[] = {
        {"class UserKbCommandDefinitions\r\n" + block, true, kRead},
        {"# a class of its own\r\nclass UserKbCommandDefinitions\r\n" + block, false, kKept},
        {"class Other\r\nclass UserKbCommandDefinitions\r\n" + block, false, kKept},
        {"  class UserKbCommandDefinitions\r\n" + block, false, kKept},
        {block, false, kKept},
        {"puts 'mine'\n", false, kKept},
        {"class UserKbCommandDefinitions\n" + block.substr(0, block.find("    end")), true, kRead},
        {"class UserKbCommandDefinitions\r\n", false, kRead},
        {"", false, kRead},
        {" \r\n\t\n", false, kRead},
    };
    wxFileName::Mkdir(PathIn("TapWire"));
    for (const auto& c : cases) {
        WriteBytes(m_file, c.text);
        m_read.Clear();
        // Starts at a value that no case expects, so a call that leaves it unset fails the test.
        SuConfigFile::ReadResult result = SuConfigFile::kMissing;
        EXPECT_EQ(ReadUserCommandFile(m_read, m_file, &result), c.read) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(m_read.GetCount(), c.read ? 1 : 0) << c.text;
    }
}

TEST_F(UserCommandFileTest, AFolderThatCannotBeMadeFailsBothWays)
{
    // A plain file takes the folder's name, so the folder can neither be made nor entered. That
    // file must survive both calls.
    WriteBytes(PathIn("TapWire"), "a file where the folder should be");
    Profile({Command("Edit/Copy", {"c"})});
    EXPECT_FALSE(WriteUserCommandFile(m_profiles, m_file));
    EXPECT_FALSE(ReadUserCommandFile(m_read, m_file));
    EXPECT_EQ(ReadBytes(PathIn("TapWire")), "a file where the folder should be");
}

// Each file holds one block binding Edit/Copy, or Edit/Café, after a comment line.
TEST_F(UserCommandFileTest, UnicodeFilesReadAsSuchAndEveryOtherByteAsTheHostCodePageHasIt)
{
    const std::string bom = "\xEF\xBB\xBF";
    // Bytes that are not valid UTF-8 are read one by one in the code page: 80 9F gives € and Ÿ,
    // even after a comment that is valid UTF-8. The overlong C0 AF gives À and ¯, and ED A0 80
    // gives í, a no-break space and €.
    const struct {
        std::string lead;   // before the comment
        std::string comment;
        std::string path;
        std::string key;
        const char* binding;   // UTF-8
    } cases[] = {
        {"", "", "Edit/Copy", "\xC3\xA9t\xC3\xA9", "Edit/Copy|\xC3\xA9t\xC3\xA9"},
        {bom, "", "Edit/Caf\xC3\xA9", "\xC3\xA9", "Edit/Caf\xC3\xA9|\xC3\xA9"},
        {"", "", "Edit/Caf\xE9", "\xE9t\xE9", "Edit/Caf\xC3\xA9|\xC3\xA9t\xC3\xA9"},
        // Windows-1252 leaves these five undefined; Windows gives each the C1 control of its
        // number, and so does the host's code page.
        {"", "# \x81\x8D\x8F\x90\x9D", "Edit/Copy", "c", "Edit/Copy|c"},
        {"", "", "Edit/Copy", "\x81\x8D\x8F\x90\x9D",
         "Edit/Copy|\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"", "# \xC3\xA9", "Edit/Copy", "\x80\x9F", "Edit/Copy|\xE2\x82\xAC\xC5\xB8"},
        {"", "", "Edit/Copy", "\xF0\x9F\x98\x80", "Edit/Copy|\xF0\x9F\x98\x80"},
        // An overlong form and an encoded surrogate are no UTF-8.
        {"", "", "Edit/Copy", "\xC0\xAF", "Edit/Copy|\xC3\x80\xC2\xAF"},
        {"", "", "Edit/Copy", "\xED\xA0\x80", "Edit/Copy|\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    };
    wxFileName::Mkdir(PathIn("TapWire"));
    for (const auto& c : cases) {
        WriteBytes(m_file, c.lead + c.comment + "\r\nclass UserKbCommandDefinitions\r\n" +
                               Block("Edit_Copy", c.path, c.key));
        const std::vector<wxString> expected{wxString::FromUTF8(c.binding)};
        const wxKeyProfile* read = ReadBack();
        ASSERT_NE(read, nullptr) << c.comment << " " << c.key;
        EXPECT_EQ(Bindings(*read), expected) << c.key;
        // The second round starts from the decoded text. The writer puts out UTF-8, so an E9 that
        // was read as é goes back as C3 A9 and must then give the same binding.
        wxKeyProfileArray again;
        again.Add(new wxKeyProfile);
        again.Item(0)->CopyFrom(*read);
        ASSERT_TRUE(WriteUserCommandFile(again, m_file)) << c.key;
        read = ReadBack();
        ASSERT_NE(read, nullptr) << c.key;
        EXPECT_EQ(Bindings(*read), expected) << "written back: " << c.key;
    }
}

TEST_F(UserCommandFileTest, ReadingAMissingFileCreatesNothing)
{
    // Two folder levels are missing, so a reader that made even the upper one would be noticed.
    m_file = PathIn("deeper/TapWire/UserKBCommands.rb");
    // A profile already in the array must outlast the failed read, so the caller's bindings are
    // not lost when there is no file yet.
    m_read.Add(new wxKeyProfile("kept"));
    SuConfigFile::ReadResult result = SuConfigFile::kRead;
    EXPECT_FALSE(ReadUserCommandFile(m_read, m_file, &result));
    EXPECT_EQ(result, SuConfigFile::kMissing);
    EXPECT_EQ(m_read.GetCount(), 1);
    EXPECT_FALSE(wxFileName::Exists(PathIn("deeper")));

    Profile({Command("Edit/Copy", {"c"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    // The write makes both levels and leaves the file alone in its folder, with no temporary file
    // beside it.
    EXPECT_EQ(FolderEntries(PathIn("deeper/TapWire")), wxArrayString(1, m_file));
}

TEST_F(UserCommandFileTest, TextWithoutAUnicodeFormIsNotWritten)
{
    Profile({Command("Edit/Copy", {"c"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    const std::string old = ReadBytes(m_file);
    // Surrogate halves that make no pair, also where the toolkit's strings are UTF-16.
    const std::vector<std::vector<wxUint32>> halves{
        {0xD800}, {0xDC00}, {0xD800, 'a'}, {0xDC00, 0xD800}, {0xD800, 0xD800, 0xDC00, 0xDC00}};
    // In the last entry the two middle codes would form a pair in UTF-16, which leaves the outer
    // ones alone, so the key still has no Unicode form.
    for (const std::vector<wxUint32>& codes : halves) {
        wxString key;
        for (wxUint32 code : codes)
            key << wxUniChar(code);
        wxCmd* cmd = m_profiles.Item(0)->GetCommand(0);
        cmd->AddShortcut(key);
        EXPECT_FALSE(WriteUserCommandFile(m_profiles, m_file)) << std::hex << codes[0];
        // The refusal must come before the old file is touched, not after part of the new text is
        // out.
        EXPECT_EQ(ReadBytes(m_file), old);
        // Takes the bad key off again, so that the next round is refused for its own key and not
        // for one left over.
        cmd->RemoveShortcut(cmd->GetShortcutCount() - 1);
    }
}

TEST(UserCommandFormat, MethodNamesAreValidRubyNamesAfterThePath)
{
    // Each character other than an ASCII letter, a digit or an underscore becomes one underscore,
    // whatever its length in bytes: the four-byte emoji gives Menu_ and a single one more. The
    // prefix lets a path begin with a digit and keeps menus called initialize or __send__ from
    // redefining the methods of those names.
    const struct {
        const char* path;   // UTF-8
        const char* name;
    } cases[] = {
        {"Edit/Copy", "Menu_Edit_Copy"}, {"File/Save As...", "Menu_File_Save_As___"},
        {"Edit/Select All", "Menu_Edit_Select_All"}, {"a-b(c)&d\"e'f#g", "Menu_a_b_c__d_e_f_g"},
        {"Tools/_Under", "Menu_Tools__Under"}, {"Caf\xC3\xA9/x", "Menu_Caf__x"},
        {"\xF0\x9F\x98\x80", "Menu__"}, {"3D Warehouse/Share", "Menu_3D_Warehouse_Share"},
        {"9", "Menu_9"}, {"", "Menu_"}, {"/1", "Menu__1"}, {"initialize", "Menu_initialize"},
        {"__send__", "Menu___send__"}, {"RegisterAllUserCommands", "Menu_RegisterAllUserCommands"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserCommandFormat::MethodName(wxString::FromUTF8(c.path)), c.name) << c.path;
}

// The paths in the order a file meets them; a path met again keeps its name.
TEST(UserCommandNames, EachPathOfAFileGetsANameOfItsOwn)
{
    // Two paths under one name would make Ruby keep only the later method, and both keys would
    // then run its command. A taken name gets _2, then _3, until it is free; the five characters
    // of each Chinese path all become underscores, so these three differ by the number alone.
    const struct {
        const char* path;   // UTF-8
        const char* name;
    } cases[] = {
        {"Edit/Caf\xC3\xA9", "Menu_Edit_Caf_"},
        {"Edit/Caf\xC3\xA8", "Menu_Edit_Caf__2"},
        {"Edit/Caf\xC3\xA9", "Menu_Edit_Caf_"},
        {"Edit/Caf_", "Menu_Edit_Caf__3"},
        {"Edit/Caf_ 2", "Menu_Edit_Caf__2_2"},   // its plain name went to another path
        {"Edit/Copy!", "Menu_Edit_Copy_"},
        {"Edit/Copy?", "Menu_Edit_Copy__2"},
        {"Edit/Copy", "Menu_Edit_Copy"},
        {"\xE7\xBC\x96\xE8\xBE\x91/\xE5\xA4\x8D\xE5\x88\xB6", "Menu______"},
        {"\xE7\xBC\x96\xE8\xBE\x91/\xE7\xB2\x98\xE8\xB4\xB4", "Menu_______2"},
        {"\xE8\xA7\x86\xE5\x9B\xBE/\xE7\xBC\xA9\xE6\x94\xBE", "Menu_______3"},
    };
    // One object serves all the cases, since a name depends on the paths that came before it.
    UserCommandNames names;
    for (const auto& c : cases)
        EXPECT_EQ(names.NameFor(wxString::FromUTF8(c.path)), c.name) << c.path;
}

TEST(UserCommandFormat, EscapesKeepTextInsideItsQuotesAndOnItsLine)
{
    // Control characters become \x and two upper-case hex digits. A backslash is doubled, so a
    // text that really contains \x41 does not come back as A.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Edit/Copy", "Edit/Copy"}, {"a\"b", "a\\\"b"}, {"a\\b", "a\\\\b"},
        {"#{x}", "\\#{x}"}, {"line\nbreak", "line\\x0Abreak"},
        {"\r\t\x01\x1F\x7F", "\\x0D\\x09\\x01\\x1F\\x7F"}, {"\\x41", "\\\\x41"},
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        const wxString text = wxString::FromUTF8(c.text);
        const wxString escaped = UserCommandFormat::Escape(text);
        EXPECT_EQ(escaped, wxString::FromUTF8(c.escaped)) << c.text;
        // The way back must give the original text, and what stands after the closing quote must
        // not get into it.
        EXPECT_EQ(UserCommandFormat::QuotedText("x(\"" + escaped + "\", y)"), text) << c.text;
    }
}

TEST(UserCommandFormat, QuotedTextOfUnusualLines)
{
    // The text runs from the first quote to the next unescaped one, or to the end of the line if
    // there is none. An escape that is unknown or incomplete stays as written: \q keeps its
    // backslash, and \x4 before a quote does not take the quote as its second digit. Hex digits
    // may be lower case here, though Escape writes capitals.
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"no quote at all", ""}, {"open \"to the end", "to the end"}, {"\"\"", ""},
        {"\"a\\qb\"", "a\\qb"}, {"\"a\\\\\"rest\"", "a\\"}, {"\"a\\\"b\" \"c\"", "a\"b"},
        {"\"\\x4\"", "\\x4"}, {"\"\\xZZ\"", "\\xZZ"}, {"\"abc\\", "abc\\"},
        {"\"\\x41\\x0a\"", "A\n"}, {"\"tail\\x4", "tail\\x4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserCommandFormat::QuotedText(c.line), c.text) << c.line;
}

} // namespace
