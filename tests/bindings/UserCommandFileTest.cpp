#include "bindings/UserCommandFile.h"
#include "bindings/UserCommandFormat.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/FileFixture.h"
#include "tests/bindings/TestMenus.h"
#include "tests/bindings/TraceLog.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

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

class UserCommandFileTest : public FileFixture {
protected:
    // One profile holding the given commands.
    void Profile(std::initializer_list<wxMenuCmd*> commands, const wxString& name = "Primary")
    {
        wxKeyProfile* profile = new wxKeyProfile(name, "Primary Keyprofile");
        for (wxMenuCmd* cmd : commands)
            profile->AddCommand(cmd);
        m_profiles.Add(profile);
    }

    // Reads the file into a fresh array; the one profile read, or null.
    const wxKeyProfile* ReadBack()
    {
        m_read.Clear();
        if (!ReadUserCommandFile(m_read, m_file))
            return nullptr;
        EXPECT_EQ(m_read.GetCount(), 1);
        return m_read.Item(0);
    }

    wxKeyProfileArray m_profiles;
    wxKeyProfileArray m_read;
};

TEST_F(UserCommandFileTest, WritesTheWorkedExampleByteForByte)
{
    Profile({Command("Edit/Copy", {"ce", "5 (numpad)"}), Command("Edit/Paste", {})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    const std::string expected = std::string(kLeadLines) +
        "    def Edit_Copy\r\n"
        "        @kbJockey.TWSendMenuAction(\"Edit/Copy\");\r\n"
        "    end\r\n"
        "        #@kbJockey.RegisterCommand(\"ce\", self, :Edit_Copy);\r\n"
        " \r\n"
        "    def Edit_Copy\r\n"
        "        @kbJockey.TWSendMenuAction(\"Edit/Copy\");\r\n"
        "    end\r\n"
        "        #@kbJockey.RegisterCommand(\"5 (numpad)\", self, :Edit_Copy);\r\n"
        " \r\n" +
        kInitializeLines +
        "        @kbJockey.RegisterCommand(\"ce\", self, :Edit_Copy);\r\n"
        "        @kbJockey.RegisterCommand(\"5 (numpad)\", self, :Edit_Copy);\r\n" +
        kClosingLines;
    EXPECT_EQ(ReadBytes(m_file), expected);
}

TEST_F(UserCommandFileTest, CommandsWithoutStrokesGiveTheFourteenLineFile)
{
    Profile({Command("Edit/Copy", {}), Command("Edit/Paste", {})});
    Profile({Command("Edit/Select All", {})}, "Second");
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    EXPECT_EQ(ReadBytes(m_file), std::string(kLeadLines) + kInitializeLines + kClosingLines);
    EXPECT_EQ(ReadBack(), nullptr);
    EXPECT_EQ(m_read.GetCount(), 0);
}

TEST_F(UserCommandFileTest, ThreeStrokesGiveThreeBlocksAndReadBackInOrder)
{
    Profile({Command("Edit/Select All", {"sa", "Ctrl+A", "9 (numpad)"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    wxString text = wxString::FromUTF8(ReadBytes(m_file));
    EXPECT_EQ(text.Freq('\n'), 14 + 3 * 5 + 3);
    EXPECT_EQ(text.Replace("    def Edit_Select_All\r\n", ""), 3u);
    EXPECT_EQ(text.Replace("        @kbJockey.RegisterCommand(", ""), 3u);

    const wxKeyProfile* read = ReadBack();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Bindings(*read), (std::vector<wxString>{"Edit/Select All|sa|Ctrl+A|9 (numpad)"}));
    const wxCmd* cmd = read->GetCommand(0);
    EXPECT_EQ(cmd->GetName(), "Edit/Select All");
    EXPECT_EQ(cmd->GetId(), kIdSelectAll);
    EXPECT_EQ(cmd->GetShortcut(1)->GetModifiers(), 2);
    EXPECT_EQ(read->GetName(), "");
    EXPECT_EQ(read->GetDescription(), "");
}

TEST_F(UserCommandFileTest, ProfilesMergeIntoOneCommandPerPathOfAtMostThreeStrokes)
{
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
    Profile({Command("Edit/Copy", {"c"}), Command("Edit/Gone", {"g"}),
             Command("Edit/Paste", {"p"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    ASSERT_NE(ReadBack(), nullptr);
    EXPECT_EQ(Bindings(*m_read.Item(0)), (std::vector<wxString>{"Edit/Copy|c", "Edit/Paste|p"}));

    ASSERT_TRUE(WriteUserCommandFile(m_read, m_file));
    EXPECT_EQ(wxString::FromUTF8(ReadBytes(m_file)).Find("Gone"), wxNOT_FOUND);
}

// A method block of the file, as the writer makes it.
std::string Block(const std::string& method, const std::string& path, const std::string& key)
{
    return "    def " + method + "\r\n" +
           "        @kbJockey.TWSendMenuAction(\"" + path + "\");\r\n" +
           "        #@kbJockey.RegisterCommand(\"" + key + "\", self, :" + method + ");\r\n";
}

TEST_F(UserCommandFileTest, ReadsOnlyBlocksBeforeInitializeWithAKeyTextAndAMenuItem)
{
    const std::string copy = Block("Edit_Copy", "Edit/Copy", "c");
    const std::string paste = Block("Edit_Paste", "Edit/Paste", "p");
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
    Profile({Command("initialize/Now", {"n"}), Command("Edit/Copy", {"c"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    const wxKeyProfile* read = ReadBack();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Bindings(*read), (std::vector<wxString>{"initialize/Now|n", "Edit/Copy|c"}));
}

TEST_F(UserCommandFileTest, KeyTextsAndPathsWithSpecialCharactersRoundTrip)
{
    const wxString cafe = wxString::FromUTF8("Edit/Caf\xC3\xA9");
    Profile({Command(cafe, {"a\"b", "#{x}\\", "line\nbreak"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    const std::string bytes = ReadBytes(m_file);
    EXPECT_NE(bytes.find("RegisterCommand(\"a\\\"b\", self, :Edit_Caf_);"), std::string::npos);
    EXPECT_NE(bytes.find("TWSendMenuAction(\"Edit/Caf\xC3\xA9\");"), std::string::npos);
    const wxKeyProfile* read = ReadBack();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Bindings(*read), (std::vector<wxString>{cafe + "|a\"b|#{x}\\|line\nbreak"}));
}

TEST_F(UserCommandFileTest, OnlyAFileWhoseFirstClassIsTheDefinitionsIsRead)
{
    const std::string block =
        "    def Edit_Copy\r\n"
        "        @kbJockey.TWSendMenuAction(\"Edit/Copy\");\r\n"
        "    end\r\n"
        "        #@kbJockey.RegisterCommand(\"c\", self, :Edit_Copy);\r\n";
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {"class UserKbCommandDefinitions\r\n" + block, true},
        {"# a class of its own\r\nclass UserKbCommandDefinitions\r\n" + block, false},
        {"class Other\r\nclass UserKbCommandDefinitions\r\n" + block, false},
        {"  class UserKbCommandDefinitions\r\n" + block, false},
        {block, false},
        {"class UserKbCommandDefinitions\n" + block.substr(0, block.find("    end")), true},
        {"class UserKbCommandDefinitions\r\n", false},
    };
    wxFileName::Mkdir(PathIn("TapWire"));
    for (const auto& c : cases) {
        WriteBytes(m_file, c.text);
        m_read.Clear();
        SuConfigFile::ReadResult result = SuConfigFile::kMissing;
        EXPECT_EQ(ReadUserCommandFile(m_read, m_file, &result), c.read) << c.text;
        EXPECT_EQ(result, SuConfigFile::kRead) << c.text;
        EXPECT_EQ(m_read.GetCount(), c.read ? 1 : 0) << c.text;
    }
}

TEST_F(UserCommandFileTest, AFolderThatCannotBeMadeFailsBothWays)
{
    WriteBytes(PathIn("TapWire"), "a file where the folder should be");
    Profile({Command("Edit/Copy", {"c"})});
    EXPECT_FALSE(WriteUserCommandFile(m_profiles, m_file));
    EXPECT_FALSE(ReadUserCommandFile(m_read, m_file));
    EXPECT_EQ(ReadBytes(PathIn("TapWire")), "a file where the folder should be");
}

wxArrayString FolderEntries(const wxString& folder)
{
    wxArrayString entries;
    wxDir::GetAllFiles(folder, &entries, "", wxDIR_FILES | wxDIR_HIDDEN);
    entries.Sort();
    return entries;
}

// Each file holds one block binding Edit/Copy, or Edit/Café, after a comment line.
TEST_F(UserCommandFileTest, UnicodeFilesReadAsSuchAndEveryOtherByteAsTheHostCodePageHasIt)
{
    const std::string bom = "\xEF\xBB\xBF";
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
        wxKeyProfileArray again;
        again.Add(new wxKeyProfile);
        again.Item(0)->CopyFrom(*read);
        ASSERT_TRUE(WriteUserCommandFile(again, m_file));
        read = ReadBack();
        ASSERT_NE(read, nullptr) << c.key;
        EXPECT_EQ(Bindings(*read), expected) << "written back: " << c.key;
    }
}

TEST_F(UserCommandFileTest, ReadingAMissingFileCreatesNothing)
{
    m_file = PathIn("deeper/TapWire/UserKBCommands.rb");
    m_read.Add(new wxKeyProfile("kept"));
    SuConfigFile::ReadResult result = SuConfigFile::kRead;
    EXPECT_FALSE(ReadUserCommandFile(m_read, m_file, &result));
    EXPECT_EQ(result, SuConfigFile::kMissing);
    EXPECT_EQ(m_read.GetCount(), 1);
    EXPECT_FALSE(wxFileName::Exists(PathIn("deeper")));

    Profile({Command("Edit/Copy", {"c"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    EXPECT_EQ(FolderEntries(PathIn("deeper/TapWire")), wxArrayString(1, m_file));
}

// What stands at the file's place has no bytes to read; the caller must keep it.
TEST_F(UserCommandFileTest, AFileThatIsThereButCannotBeReadIsUnreadable)
{
    const wxString folder = PathIn("a folder");
    wxFileName::Mkdir(folder);
    const struct {
        const char* what;
        std::function<void(const wxString&)> make;
    } cases[] = {
        {"a folder", [](const wxString& path) { wxFileName::Mkdir(path); }},
        {"a link to a folder",
         [&](const wxString& path) { symlink(folder.fn_str(), path.fn_str()); }},
        {"a link to nothing",
         [&](const wxString& path) { symlink(PathIn("nothing").fn_str(), path.fn_str()); }},
    };
    wxFileName::Mkdir(PathIn("TapWire"));
    for (const auto& c : cases) {
        c.make(m_file);
        ASSERT_TRUE(wxFileName::Exists(m_file)) << c.what;
        m_read.Clear();
        SuConfigFile::ReadResult result = SuConfigFile::kRead;
        EXPECT_FALSE(ReadUserCommandFile(m_read, m_file, &result)) << c.what;
        EXPECT_EQ(result, SuConfigFile::kUnreadable) << c.what;
        EXPECT_EQ(m_read.GetCount(), 0) << c.what;
        EXPECT_FALSE(wxFileName::Exists(PathIn("nothing"))) << c.what;
        wxRmdir(m_file) || wxRemoveFile(m_file);
    }
}

// The process may write no more than a few bytes into any file (this works for root too),
// so the new content cannot be written completely.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved;
    void (*m_handler)(int);
};

// Nothing can be added to or renamed in an immutable folder (this holds for root too), while
// the file in it can still be opened and read.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const wxString& folder)
        : m_fd(open(folder.fn_str(), O_RDONLY | O_DIRECTORY))
    {
        int flags = 0;
        m_set = m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                (flags |= FS_IMMUTABLE_FL, ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~ImmutableFolder()
    {
        int flags = 0;
        if (m_set && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0)
            close(m_fd);
    }
    bool IsSet() const { return m_set; }

private:
    int m_fd;
    bool m_set;
};

// A file written once, and a profile changed since, whose rewrite is then made to fail.
class FailedRewriteTest : public UserCommandFileTest {
protected:
    void SetUp() override
    {
        UserCommandFileTest::SetUp();
        Profile({Command("Edit/Copy", {"c"})});
        ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
        m_old = ReadBytes(m_file);
        m_entries = FolderEntries(PathIn("TapWire"));
        m_profiles.Item(0)->GetCommand(0)->AddShortcut("more");
        TraceLog::Active().Clear();
    }

    // The old file byte for byte, no temporary file left behind, and one report.
    void ExpectOldFileKept()
    {
        EXPECT_EQ(ReadBytes(m_file), m_old);
        EXPECT_EQ(FolderEntries(PathIn("TapWire")), m_entries);
        EXPECT_EQ(TraceLog::Active().Messages(wxLOG_Error),
                  wxArrayString(1, wxString::Format("can't write buffer '%s' to disk.", m_file)));
    }

    std::string m_old;
    wxArrayString m_entries;
};

TEST_F(FailedRewriteTest, AnIncompleteWriteKeepsTheOldFileByteForByte)
{
    {
        FileSizeLimit limit(m_old.size() / 2);
        EXPECT_FALSE(WriteUserCommandFile(m_profiles, m_file));
    }
    ExpectOldFileKept();
}

TEST_F(FailedRewriteTest, AFolderWhereNoTemporaryFileCanBeMadeKeepsTheOldFile)
{
    {
        ImmutableFolder frozen(PathIn("TapWire"));
        if (!frozen.IsSet())
            GTEST_SKIP() << "this file system or user cannot make a folder immutable";
        EXPECT_FALSE(WriteUserCommandFile(m_profiles, m_file));
    }
    ExpectOldFileKept();
}

// Writes in a child process that the system kills at the first byte it writes into a file:
// after the temporary file was made, before the rename. True when it was killed so.
bool KilledWrite(const wxKeyProfileArray& profiles, const wxString& path)
{
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        WriteUserCommandFile(profiles, path);
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGXFSZ;
}

TEST_F(UserCommandFileTest, AKilledWriteLeavesTheOldStateAndTheNextRemovesWhatItLeft)
{
    Profile({Command("Edit/Copy", {"c"})});
    ASSERT_TRUE(KilledWrite(m_profiles, m_file));
    EXPECT_FALSE(wxFileName::Exists(m_file)) << "the first write, killed, left a file";
    ASSERT_EQ(FolderEntries(PathIn("TapWire")).size(), 1u) << "its temporary file";

    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    const std::string written = ReadBytes(m_file);
    m_profiles.Item(0)->GetCommand(0)->AddShortcut("more");
    ASSERT_TRUE(KilledWrite(m_profiles, m_file));
    EXPECT_EQ(ReadBytes(m_file), written) << "a killed rewrite changed the file";

    // Files of a writer still running, and files not of ours, are left alone.
    wxArrayString expected;
    for (const char* other : {".1.new", ".backup", ".x1.new", "..new", ".99999999.new.rb"}) {
        expected.Add(m_file + other);
        WriteBytes(expected.Last(), "other");
    }
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    expected.Add(m_file);
    expected.Sort();
    EXPECT_EQ(FolderEntries(PathIn("TapWire")), expected);
}

TEST_F(UserCommandFileTest, TextWithoutAUnicodeFormIsNotWritten)
{
    Profile({Command("Edit/Copy", {"c"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    const std::string old = ReadBytes(m_file);
    wxString halfSurrogate;
    halfSurrogate << wxUniChar(0xD800);
    m_profiles.Item(0)->GetCommand(0)->AddShortcut(halfSurrogate);
    EXPECT_FALSE(WriteUserCommandFile(m_profiles, m_file));
    EXPECT_EQ(ReadBytes(m_file), old);
}

TEST_F(UserCommandFileTest, ARelativePathIsReplacedInItsOwnFolder)
{
    // A temporary folder on another file system, from where no rename reaches the file.
    char otherSystem[] = "/dev/shm/tw-bindings-XXXXXX";
    ASSERT_NE(mkdtemp(otherSystem), nullptr);
    wxString savedTemp;
    const bool hadTemp = wxGetEnv("TMPDIR", &savedTemp);
    wxSetEnv("TMPDIR", otherSystem);
    const wxString savedCwd = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(m_folder));
    Profile({Command("Edit/Copy", {"c"})});
    EXPECT_TRUE(WriteUserCommandFile(m_profiles, "UserKBCommands.rb"));
    EXPECT_TRUE(WriteUserCommandFile(m_profiles, "UserKBCommands.rb"));
    wxSetWorkingDirectory(savedCwd);
    hadTemp ? wxSetEnv("TMPDIR", savedTemp) : wxUnsetEnv("TMPDIR");
    wxFileName::Rmdir(otherSystem, wxPATH_RMDIR_RECURSIVE);
    EXPECT_EQ(FolderEntries(m_folder), wxArrayString(1, PathIn("UserKBCommands.rb")));
}

TEST_F(UserCommandFileTest, ReplacingKeepsThePermissions)
{
    Profile({Command("Edit/Copy", {"c"})});
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    ASSERT_EQ(chmod(m_file.fn_str(), 0640), 0);
    ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    struct stat st;
    ASSERT_EQ(stat(m_file.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(UserCommandFormat, MethodNamesAreValidRubyNamesAfterThePath)
{
    const struct {
        const char* path;   // UTF-8
        const char* name;
    } cases[] = {
        {"Edit/Copy", "Edit_Copy"}, {"File/Save As...", "File_Save_As___"},
        {"Edit/Select All", "Edit_Select_All"}, {"a-b(c)&d\"e'f#g", "a_b_c__d_e_f_g"},
        {"Tools/_Under", "Tools__Under"}, {"Caf\xC3\xA9/x", "Caf__x"},
        {"\xF0\x9F\x98\x80", "_"}, {"3D Warehouse/Share", "_3D_Warehouse_Share"},
        {"9", "__9"}, {"6", "__6"}, {"0", "_0"}, {"", "_"}, {"Ed1t/2", "Ed1t_2"}, {"/1", "__1"}, {".9", "__9"},
        {"_1", "__1"}, {"/0", "_0"}, {"/10", "_10"}, {"//1", "__1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserCommandFormat::MethodName(wxString::FromUTF8(c.path)), c.name) << c.path;
}

TEST(UserCommandFormat, EscapesKeepTextInsideItsQuotesAndOnItsLine)
{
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
        EXPECT_EQ(UserCommandFormat::QuotedText("x(\"" + escaped + "\", y)"), text) << c.text;
    }
}

TEST(UserCommandFormat, QuotedTextOfUnusualLines)
{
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
