// Generated files are Ruby source that the user's script runs: whatever labels and key texts
// hold, loading one must define the expected methods and registrations and run nothing else.
#include "bindings/UserCommandFile.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/FileFixture.h"

#include <cstdio>
#include <set>

namespace {

struct Binding {
    const char* path;      // UTF-8
    const char* keyText;
    const char* method;    // the method Ruby must find defined for the path
};

// Each would break out of its quotes, its line or its method name if it were not escaped.
const Binding kHostile[] = {
    {"Edit/Say \"hi\"", "a\"b", "Menu_Edit_Say__hi_"},
    {"Edit/#{$tw_injected = 1}", "#{$tw_injected = 2}", "Menu_Edit____tw_injected___1_"},
    {"Edit/#$tw_injected and #@kbJockey", "#@kbJockey", "Menu_Edit___tw_injected_and___kbJockey"},
    {"Edit/back\\slash\\", "\\", "Menu_Edit_back_slash_"},
    {"Edit/ends in \\\"", "\\\"", "Menu_Edit_ends_in___"},
    {"Edit/line\nbreak\n$tw_injected = 3", "x\ny = 4", "Menu_Edit_line_break__tw_injected___3"},
    {"Edit/cr\rreturn\r\n$tw_injected = 5\n#", "\r", "Menu_Edit_cr_return___tw_injected___5__"},
    {"Edit/\");$tw_injected = 6;(\"", "\"); $tw_injected = 7; (\"", "Menu_Edit_____tw_injected___6___"},
    {"Edit/#@kbJockey.RegisterCommand(\"k\", self, :Edit_Copy)", "#@kbJockey.RegisterCommand",
     "Menu_Edit___kbJockey_RegisterCommand__k___self___Edit_Copy_"},
    {"Edit/tab\tand\x01\x7F", "\x1B[2J", "Menu_Edit_tab_and__"},
    {"3D Text/Make", "3", "Menu_3D_Text_Make"},
    {"/7", "7", "Menu__7"},
    {"6", "6", "Menu_6"},
    {"Caf\xC3\xA9/\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", "\xC3\xA9", "Menu_Caf___t___"},
    {"_/FILE__", "f", "Menu___FILE__"},
    {"end/", "e", "Menu_end_"},
    {"Edit/\\x41 \\u0041 \\#{", "\\x41", "Menu_Edit__x41__u0041____"},
};

// Paths whose plain names are one, and labels named like a method that the file's class or
// every Ruby object already has: each key must still send its own path.
const Binding kColliding[] = {
    {"Edit/Caf\xC3\xA9", "a", "Menu_Edit_Caf_"},
    {"Edit/Caf\xC3\xA8", "b", "Menu_Edit_Caf__2"},
    {"Edit/Copy!", "c", "Menu_Edit_Copy_"},
    {"Edit/Copy?", "d", "Menu_Edit_Copy__2"},
    {"\xE7\xBC\x96\xE8\xBE\x91/\xE5\xA4\x8D\xE5\x88\xB6", "e", "Menu______"},
    {"\xE7\xBC\x96\xE8\xBE\x91/\xE7\xB2\x98\xE8\xB4\xB4", "f", "Menu_______2"},
    {"__send__", "g", "Menu___send__"},
    {"initialize", "h", "Menu_initialize"},
    {"RegisterAllUserCommands", "i", "Menu_RegisterAllUserCommands"},
    {"public_send", "j", "Menu_public_send"},
    {"method_missing", "k", "Menu_method_missing"},
    {"respond_to?", "l", "Menu_respond_to_"},
};

wxString Hex(const wxString& text)
{
    static const char digits[] = "0123456789abcdef";
    wxString hex;
    for (unsigned char byte : Utf8(text))
        hex << digits[byte >> 4] << digits[byte & 15];
    return hex;
}

// What the harness prints for a file holding the given bindings, in block order.
wxString ExpectedReport(const std::vector<Binding>& bindings)
{
    std::set<wxString> methods = {"RegisterAllUserCommands", "initialize"};
    wxString registrations;
    wxString sent;
    for (const Binding& b : bindings) {
        const wxString method = b.method;
        methods.insert(method);
        registrations << "register " << Hex(wxString::FromUTF8(b.keyText)) << " " << method
                      << "\n";
        sent << "ran call " << method << "\nran sent " << method << " "
             << Hex(wxString::FromUTF8(b.path)) << "\n";
    }
    wxString report = "constants UserKbCommandDefinitions\nglobals \nmethods";
    for (const wxString& method : methods)
        report << " " << method;
    report << "\nclass methods \nstate @kbJockey\n" << registrations
           << "ran loaded\nran call initialize\n"
           << "ran call RegisterAllUserCommands\nran created\n" << sent;
    return report;
}

wxString RunHarness(const wxString& file)
{
    const wxString command = wxString::Format("'%s' '%s' '%s' 2>&1", TW_RUBY, TW_HARNESS, file);
    FILE* pipe = popen(command.fn_str(), "r");
    if (!pipe)
        return "cannot start ruby";
    std::string output;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    const int status = pclose(pipe);
    return wxString::FromUTF8(output) + (status == 0 ? "" : "exit status not 0\n");
}

class HostileInputTest : public FileFixture {
protected:
    void WriteProfile(const std::vector<Binding>& bindings)
    {
        wxKeyProfile* profile = new wxKeyProfile("Primary");
        for (const Binding& b : bindings)
            profile->AddCommand(Command(wxString::FromUTF8(b.path), {wxString::FromUTF8(b.keyText)}));
        m_profiles.Add(profile);
        ASSERT_TRUE(WriteUserCommandFile(m_profiles, m_file));
    }

    wxKeyProfileArray m_profiles;
};

TEST_F(HostileInputTest, RubyRunsOnlyTheDefinitionsAndRegistrations)
{
    const std::vector<Binding> bindings(std::begin(kHostile), std::end(kHostile));
    WriteProfile(bindings);
    EXPECT_EQ(RunHarness(m_file), ExpectedReport(bindings));
}

TEST_F(HostileInputTest, EachHostileBindingAloneRunsOnlyItself)
{
    for (const Binding& b : kHostile) {
        m_profiles.Clear();
        WriteProfile({b});
        EXPECT_EQ(RunHarness(m_file), ExpectedReport({b})) << b.path;
    }
}

TEST_F(HostileInputTest, CollidingAndShadowingPathsEachRunTheirOwnCommand)
{
    const std::vector<Binding> bindings(std::begin(kColliding), std::end(kColliding));
    WriteProfile(bindings);
    EXPECT_EQ(RunHarness(m_file), ExpectedReport(bindings));
}

// The key texts double as menu labels here, so that both quoted texts of a block are hostile.
TEST_F(HostileInputTest, HostileTextsReadBackUnchanged)
{
    wxMenuBar bar;
    wxMenu* menu = new wxMenu;
    bar.Append(menu, "Hostile");
    wxKeyProfileArray written;
    written.Add(new wxKeyProfile);
    int id = 1000;
    for (const Binding& b : kHostile) {
        const wxString text = wxString::FromUTF8(b.keyText);
        if (wxString(text).Trim(true) != text || text.find_first_of("/\t") != wxString::npos)
            continue;   // such labels cannot be reached by a path
        wxMenuCmd* cmd = new wxMenuCmd(menu->Append(++id, text), text, "Hostile/" + text);
        cmd->AddShortcut(text);
        written.Item(0)->AddCommand(cmd);
    }
    ASSERT_GE(written.Item(0)->GetCommandCount(), 10);
    wxMenuCmd::s_commandMenuBar = &bar;
    ASSERT_TRUE(WriteUserCommandFile(written, m_file));
    wxKeyProfileArray read;
    ASSERT_TRUE(ReadUserCommandFile(read, m_file));
    wxMenuCmd::s_commandMenuBar = nullptr;
    EXPECT_EQ(Bindings(*read.Item(0)), Bindings(*written.Item(0)));
}

} // namespace
