// The user command file against faults of a POSIX file system: what stands at the file's place,
// a size limit, an immutable folder, a killed writer, another file system and permissions.
#include "bindings/SuConfigFile.h"
#include "bindings/UserCommandFile.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/TraceLog.h"
#include "tests/bindings/UserCommandFileFixture.h"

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

// What stands at the file's place has no bytes to read, or none that end (a device), or none
// before a writer comes (a FIFO: a read that opened it would wait for ever), or more than any
// file of ours; the caller must keep it.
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
        {"a FIFO", [](const wxString& path) { mkfifo(path.fn_str(), 0600); }},
        {"a link to an endless device",
         [](const wxString& path) { symlink("/dev/zero", path.fn_str()); }},
        {"a link to an empty device",
         [](const wxString& path) { symlink("/dev/null", path.fn_str()); }},
        {"a file beyond the size limit",
         [](const wxString& path) {
             const int fd = open(path.fn_str(), O_WRONLY | O_CREAT, 0600);
             ftruncate(fd, SuConfigFile::kMaxFileSize + 1);
             close(fd);
         }},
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

// The limit itself is still a file's size.
TEST_F(UserCommandFileTest, AFileOfTheLimitsSizeIsRead)
{
    wxFileName::Mkdir(PathIn("TapWire"));
    const int fd = open(m_file.fn_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, SuConfigFile::kMaxFileSize), 0);
    close(fd);
    SuConfigFile file(m_file);
    EXPECT_EQ(file.Read(), SuConfigFile::kRead);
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

} // namespace
