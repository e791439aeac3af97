// The user command file on Windows in folders that the ANSI functions cannot name: characters
// outside the code page, and paths beyond MAX_PATH, which the wide functions reach only with
// the "\\?\" prefix that the library's own path then carries.
#include "bindings/UserCommandFile.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/UserCommandFileFixture.h"

#include <wx/filename.h>

namespace {

// Removes the file and its folders up to the given one, one by one: the toolkit's recursive
// removal goes through the shell, which is not meant for paths beyond MAX_PATH.
void RemoveBranch(const wxString& file, const wxString& top)
{
    ASSERT_TRUE(wxRemoveFile(file));
    wxString folder = file.BeforeLast('\\');
    while (folder.length() > top.length() + 4) {
        ASSERT_TRUE(wxRmdir(folder)) << folder;
        folder = folder.BeforeLast('\\');
    }
}

TEST_F(UserCommandFileTest, AFolderTheCodePageCannotNameOrBeyondMaxPathIsWrittenAndRead)
{
    wxString longFolder;
    for (int n = 0; n < 6; ++n)
        longFolder << "\\long-folder-" << n << "-" << wxString('x', 40);
    const struct {
        const char* what;
        wxString folder;
    } cases[] = {
        {"outside the code page", "\\" + wxString::FromUTF8("J\xC3\xB6rg-\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB")},
        {"beyond MAX_PATH", longFolder},
    };
    for (const auto& c : cases) {
        const wxString path = "\\\\?\\" + m_folder + c.folder + "\\TapWire\\UserKBCommands.rb";
        m_profiles.Clear();
        Profile({Command("Edit/Copy", {"c"})});
        ASSERT_TRUE(WriteUserCommandFile(m_profiles, path)) << c.what;
        wxKeyProfileArray read;
        ASSERT_TRUE(ReadUserCommandFile(read, path)) << c.what;
        EXPECT_EQ(Bindings(*read.Item(0)), std::vector<wxString>{"Edit/Copy|c"}) << c.what;
        // The second write replaces the first.
        ASSERT_TRUE(WriteUserCommandFile(m_profiles, path)) << c.what;
        RemoveBranch(path, m_folder);
    }
}

} // namespace
