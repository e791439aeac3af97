// The user command file. Any file read keeps the model's rules, and what it read survives being
// written and read again; key profiles written and read back give the same bindings, merged per
// command as the reader merges them, also after the user added a comment line. The last byte
// chooses between the two.
#include "bindings/UserCommandFile.h"
#include "bindings/UserCommandFormat.h"
#include "fuzz/FuzzText.h"
#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfile.h"
#include "bindings/wxKeyProfileArray.h"
#include "bindings/wxMenuCmd.h"
#include "tests/bindings/ProfileBindings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

wxMenuBar* g_bar = nullptr;
wxString g_folder;
wxString g_file;
// Every command of the bar by its path, as the dialog binds them.
std::vector<wxString> g_paths;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_user_command_file: %s\n", what);
    std::abort();
}

void Check(bool holds, const char* what)
{
    if (!holds)
        Fail(what);
}

void FailOnAssert(const wxString& file, int line, const wxString&, const wxString& cond,
                  const wxString& message)
{
    std::fprintf(stderr, "toolkit assertion at %s:%d: %s %s\n", file.utf8_string().c_str(), line,
                 cond.utf8_string().c_str(), message.utf8_string().c_str());
    std::abort();
}

// Labels that steer the writer's escaping and the reader's searches.
wxMenuBar* MakeBar()
{
    wxMenu* special = new wxMenu;
    special->Append(wxID_ANY, "Text");
    special->Append(wxID_ANY, "Say \"Hi\" \\ #{now}");
    wxMenu* edit = new wxMenu;
    edit->Append(wxID_ANY, "&Copy\tCtrl+C");
    edit->Append(wxID_ANY, "Paste Special", special);
    edit->Append(wxID_ANY, wxString::FromUTF8("Caf\xC3\xA9 \xE2\x82\xAC"));
    edit->Append(wxID_ANY, "def initialize(x)");
    edit->Append(wxID_ANY, "TWSendMenuAction #@kbJockey.RegisterCommand");
    edit->Append(wxID_ANY, "6");
    wxMenu* init = new wxMenu;
    init->Append(wxID_ANY, "Now");
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(edit, "&Edit");
    bar->Append(init, "initialize");
    return bar;
}

void CollectPaths(wxMenu* menu, const wxString& path)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        const wxString itemPath = path + "/" + item->GetItemLabelText();
        if (item->GetSubMenu())
            CollectPaths(item->GetSubMenu(), itemPath);
        else if (wxMenuCmd::FindIdByMenuPath(itemPath) == item->GetId())
            g_paths.push_back(itemPath);
    }
}

std::string ReadBytes(const wxString& path)
{
    wxFile file(path);
    std::string bytes(file.IsOpened() ? file.Length() : 0, '\0');
    Check(file.IsOpened() && file.Read(&bytes[0], bytes.size()) == static_cast<ssize_t>(bytes.size()),
          "cannot read the written file");
    return bytes;
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFile file(path, wxFile::write);
    Check(file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size(),
          "cannot write the input file");
}

void CheckSame(const std::vector<wxString>& read, const std::vector<wxString>& expected,
               const char* what)
{
    if (read == expected)
        return;
    for (const wxString& line : expected)
        std::fprintf(stderr, "expected: '%s'\n", line.utf8_string().c_str());
    for (const wxString& line : read)
        std::fprintf(stderr, "read:     '%s'\n", line.utf8_string().c_str());
    Fail(what);
}

// The rules every read must keep, whatever the file held.
void CheckRead(const wxKeyProfile& read)
{
    Check(read.GetCommandCount() > 0, "a read profile without commands");
    for (int n = 0; n < read.GetCommandCount(); ++n) {
        const wxCmd* cmd = read.GetCommand(n);
        Check(read.FindCommandById(cmd->GetId()) == cmd, "two commands of one identifier");
        Check(wxMenuCmd::FindIdByMenuPath(cmd->GetDescription()) == cmd->GetId(),
              "a command whose path leads to another item");
        Check(g_bar->FindItem(cmd->GetId()) != nullptr, "a command without a menu item");
        Check(cmd->GetShortcutCount() >= 1 && cmd->GetShortcutCount() <= wxCmd::kMaxShortcuts,
              "a command without keys or with too many");
        for (int k = 0; k < cmd->GetShortcutCount(); ++k) {
            const wxKeyBind* key = cmd->GetShortcut(k);
            Check(!key->GetKeyText().empty(), "an empty key text");
            Check(key->GetModifiers() == wxKeyBind::ModifiersFromText(key->GetKeyText()),
                  "key modifiers that are not the text's");
        }
    }
}

// Reads the file into a fresh array behind one profile of its own; the profile read, or null.
const wxKeyProfile* Read(wxKeyProfileArray& profiles)
{
    profiles.Add(new wxKeyProfile("kept"));
    const bool found = ReadUserCommandFile(profiles, g_file);
    Check(profiles.GetCount() == (found ? 2 : 1) && profiles.Item(0)->GetName() == "kept",
          "a read that touched the profiles already there");
    return found ? profiles.Item(1) : nullptr;
}

void ReadAnyFile(const std::string& bytes)
{
    WriteBytes(g_file, bytes);
    wxKeyProfileArray profiles;
    const wxKeyProfile* read = Read(profiles);
    if (!read)
        return;
    CheckRead(*read);
    wxKeyProfileArray written;
    wxKeyProfile* copy = new wxKeyProfile;
    copy->CopyFrom(*read);
    written.Add(copy);
    Check(WriteUserCommandFile(written, g_file), "what was read cannot be written");
    wxKeyProfileArray again;
    const wxKeyProfile* reread = Read(again);
    Check(reread != nullptr, "what was read cannot be read again");
    CheckSame(ProfileBindings(*reread), ProfileBindings(*read),
              "what was read changed on a rewrite");
}

// What the reader must give for the profiles written: one command per path, in the order its
// first key was written, its keys in order, at most three.
class ExpectedBindings {
public:
    void AddKey(const wxString& path, const wxString& key)
    {
        size_t slot = 0;
        while (slot < m_paths.size() && m_paths[slot] != path)
            ++slot;
        if (slot == m_paths.size()) {
            m_paths.push_back(path);
            m_keys.emplace_back();
        }
        if (m_keys[slot].size() < wxCmd::kMaxShortcuts)
            m_keys[slot].push_back(key);
    }

    std::vector<wxString> Lines() const
    {
        std::vector<wxString> lines;
        for (size_t n = 0; n < m_paths.size(); ++n) {
            wxString line = m_paths[n];
            for (const wxString& key : m_keys[n])
                line << "|" << key;
            lines.push_back(line);
        }
        return lines;
    }

private:
    std::vector<wxString> m_paths;
    std::vector<std::vector<wxString>> m_keys;
};

// Profiles of bar commands with fuzzed key texts.
void AddProfiles(FuzzedDataProvider& input, wxKeyProfileArray* profiles, ExpectedBindings* expected)
{
    const int profileCount = input.ConsumeIntegralInRange(1, 3);
    for (int p = 0; p < profileCount; ++p) {
        wxKeyProfile* profile = new wxKeyProfile("Primary");
        const int commands = input.ConsumeIntegralInRange(0, 4);
        for (int c = 0; c < commands; ++c) {
            const wxString& path = g_paths[input.ConsumeIntegralInRange<size_t>(0, g_paths.size() - 1)];
            wxMenuCmd* cmd = new wxMenuCmd(g_bar->FindItem(wxMenuCmd::FindIdByMenuPath(path)), path, path);
            const int keyCount = input.ConsumeIntegralInRange(0, 3);
            for (int k = 0; k < keyCount; ++k) {
                const wxString text = TextOf(input.ConsumeRandomLengthString(24));
                const int before = cmd->GetShortcutCount();
                cmd->AddShortcut(text);
                if (cmd->GetShortcutCount() > before)
                    expected->AddKey(path, text);
            }
            profile->AddCommand(cmd);
        }
        profiles->Add(profile);
    }
}

void CheckReadBack(const std::vector<wxString>& expected, const char* what)
{
    wxKeyProfileArray read;
    const wxKeyProfile* profile = Read(read);
    CheckSame(profile ? ProfileBindings(*profile) : std::vector<wxString>(), expected, what);
}

bool IsAscii(const std::string& bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// A comment line the user adds below the first one, of any bytes but a line end and what ends
// a Ruby script early (NUL, ^D, ^Z), and without the words the reader searches for, changes
// nothing read: in a file of ASCII text, which reads the same in UTF-8 and in the host's code
// page, whatever its bytes; in a file of other UTF-8 text when it is UTF-8 itself, since a line
// that is not turns the whole file into host bytes.
void CheckCommentChangesNothing(const std::string& bytes, const std::vector<wxString>& expected)
{
    std::string comment = "#";
    for (char c : bytes) {
        if (c != '\r' && c != '\n' && c != '\0' && c != '\x04' && c != '\x1a')
            comment += c;
    }
    for (const char* word : {UserCommandFormat::kClassKeyword, UserCommandFormat::kDefinitionMarker,
                             UserCommandFormat::kActionMarker, UserCommandFormat::kRegistrationMarker}) {
        if (comment.find(word) != std::string::npos)
            return;
    }
    std::string file = ReadBytes(g_file);
    wxString commentText;
    if (!IsAscii(file) && !StrictUtf8(comment, &commentText))
        return;
    const size_t firstLineEnd = file.find("\r\n");
    Check(firstLineEnd != std::string::npos, "a written file without line ends");
    file.insert(firstLineEnd + 2, comment + "\r\n");
    WriteBytes(g_file, file);
    CheckReadBack(expected, "a comment line changed what the file reads as");
}

void RoundTrip(FuzzedDataProvider& input)
{
    wxKeyProfileArray profiles;
    ExpectedBindings expected;
    AddProfiles(input, &profiles, &expected);
    const std::string comment = input.ConsumeRandomLengthString(40);
    Check(WriteUserCommandFile(profiles, g_file), "key profiles cannot be written");
    CheckReadBack(expected.Lines(), "key profiles read back differ from those written");
    CheckCommentChangesNothing(comment, expected.Lines());
}

void RemoveFolder()
{
    wxFileName::Rmdir(g_folder, wxPATH_RMDIR_RECURSIVE);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(*argc, *argv))
        Fail("the toolkit needs a display");
    wxSetAssertHandler(FailOnAssert);
    // The writer reports a failed write to the log, which must not open a window.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    g_bar = MakeBar();
    wxMenuCmd::s_commandMenuBar = g_bar;
    wxCmd::DeclareCommandType(kMenuCmdType, wxMenuCmd::CreateNew);
    for (size_t n = 0; n < g_bar->GetMenuCount(); ++n)
        CollectPaths(g_bar->GetMenu(n), g_bar->GetMenuLabelText(n));
    char pattern[] = "/tmp/tw-fuzz-XXXXXX";
    Check(mkdtemp(pattern) != nullptr, "no temporary folder");
    g_folder = pattern;
    g_file = g_folder + "/TapWire/UserKBCommands.rb";
    wxFileName::Mkdir(g_folder + "/TapWire", 0777, wxPATH_MKDIR_FULL);
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool())
        ReadAnyFile(input.ConsumeRemainingBytesAsString());
    else
        RoundTrip(input);
    return 0;
}
