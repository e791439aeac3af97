#include "tests/bindings/FileFixture.h"

#include "bindings/wxCmd.h"
#include "menu/MenuLabel.h"
#include "tests/bindings/ProfileBindings.h"
#include "tests/bindings/TestMenus.h"
#include "tests/bindings/TraceLog.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>


std::string ReadBytes(const wxString& path)
{
    wxFile file(path);
    std::string bytes(file.IsOpened() ? file.Length() : 0, '\0');
    if (!bytes.empty())
        file.Read(&bytes[0], bytes.size());
    return bytes;
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFile file(path, wxFile::write);
    file.Write(bytes.data(), bytes.size());
}

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

void FileFixture::SetUp()
{
    // A fresh folder in the system's temporary folder, on either target.
    m_folder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/tw-bindings-");
    ASSERT_FALSE(m_folder.empty());
    ASSERT_TRUE(wxRemoveFile(m_folder));
    ASSERT_TRUE(wxFileName::Mkdir(m_folder));
    m_file = PathIn("TapWire/UserKBCommands.rb");
    m_bar.reset(MakeEditBar());
    wxMenuCmd::s_commandMenuBar = m_bar.get();
    wxCmd::DeclareCommandType(kMenuCmdType, wxMenuCmd::CreateNew);
    TraceLog::Active().Clear();
}

void FileFixture::TearDown()
{
    wxMenuCmd::s_commandMenuBar = nullptr;
    // After a SetUp that failed early there is no folder: an empty name would remove the
    // working folder with all it holds.
    if (!m_folder.empty())
        wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
}

// With the native separators, as the file system gives paths back.
wxString FileFixture::PathIn(const wxString& relative) const
{
    return wxFileName(m_folder + "/" + relative).GetFullPath();
}

wxMenuCmd* FileFixture::Command(const wxString& path, const std::vector<wxString>& keys) const
{
    const int id = wxMenuCmd::FindIdByMenuPath(path);
    wxMenuItem* item = id == -1 ? nullptr : m_bar->FindItem(id);
    wxMenuCmd* cmd = new wxMenuCmd(item, item ? MenuLabel::OfItem(item) : wxString(), path);
    for (const wxString& key : keys)
        cmd->AddShortcut(key);
    return cmd;
}

std::vector<wxString> FileFixture::Bindings(const wxKeyProfile& profile)
{
    return ProfileBindings(profile);
}
