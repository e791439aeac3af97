#include "bindings/KeyConfigurationFlow.h"

#include "bindings/KeyBinderDialog.h"
#include "bindings/UserCommandFile.h"
#include "bindings/wxCmd.h"
#include "bindings/wxKeyConfigPanel.h"
#include "bindings/wxKeyProfile.h"
#include "bindings/wxMenuCmd.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <memory>

namespace {

const int kDialogFlags = wxKeyConfigPanel::kUseTree | wxKeyConfigPanel::kShowApplyRow |
                         wxKeyConfigPanel::kShowProfileButtons |
                         wxKeyConfigPanel::kEditableProfiles;
// The dialog is made narrower than its own choice, once the hidden profile row has given up
// its room.
const int kWidthReduction = 100;

} // namespace

int KeyConfigurationFlow::RunKeyConfiguration(wxFrame* frame, HWND hostWindow,
                                              const wxString& modulePath)
{
    wxMenuBar* menuBar = frame->GetMenuBar();
    if (!menuBar)
        return 0;
    m_keyProfiles.Clear();
    // Reading the file creates menu commands by menu path, in this bar.
    wxCmd::DeclareCommandType(kMenuCmdType, wxMenuCmd::CreateNew);
    wxMenuCmd::s_commandMenuBar = menuBar;
    ComputePaths(modulePath);
    PrepareProfiles(menuBar);
    return ShowDialog(frame, hostWindow);
}

int KeyConfigurationFlow::SaveConfirmed()
{
    // A file that is there but could not be read holds bindings the dialog never saw: saving
    // the dialog's profiles over it would lose them.
    if (m_fileUnreadable)
        return kNothingSaved;
    bool saved;
    {
        // The toolkit's log would show the write's own error only at some later idle time,
        // after the caller was told the count.
        wxLogNull quiet;
        saved = !m_userCommandFile.empty() &&
                WriteUserCommandFile(m_keyProfiles, m_userCommandFile);
    }
    if (!saved) {
        ReportFailedSave();
        return kNothingSaved;
    }
    return CountShortcuts(m_keyProfiles);
}

int KeyConfigurationFlow::LoadUserProfiles(const wxString& path)
{
    SuConfigFile::ReadResult result = SuConfigFile::kMissing;
    const bool read = ReadUserCommandFile(m_keyProfiles, path, &result);
    m_fileUnreadable = result == SuConfigFile::kUnreadable;
    return read ? CountShortcuts(m_keyProfiles) : 0;
}

// Without the library's own path there is no file: an empty folder would put it at the root
// of the drive.
void KeyConfigurationFlow::ComputePaths(const wxString& modulePath)
{
    m_moduleFolder.clear();
    m_dataFolder.clear();
    m_userCommandFile.clear();
    if (modulePath.empty())
        return;
    m_moduleFolder = wxFileName(modulePath).GetPath();
    m_dataFolder = m_moduleFolder + wxFILE_SEP_PATH + "TapWire" + wxFILE_SEP_PATH;
    m_userCommandFile = m_dataFolder + "UserKBCommands.rb";
}

// The commands read from the file come first, so the panel finds them before the menu commands
// that stand for the same menu items.
void KeyConfigurationFlow::PrepareProfiles(wxMenuBar* menuBar)
{
    if (LoadUserProfiles(m_userCommandFile) != 0) {
        m_keyProfiles.SetSelected(0);
        m_keyProfiles.Item(0)->ImportMenuCommands(menuBar);
        return;
    }
    wxKeyProfile* fresh = new wxKeyProfile("Primary", "Primary Keyprofile");
    fresh->ImportMenuCommands(menuBar);
    m_keyProfiles.Add(fresh);
}

// The toolkit's modal loop blocks only the toolkit's own windows, so the host window is
// disabled explicitly while the dialog, or a message about it, is open. It is enabled again
// before the dialog is destroyed: a modal window destroyed over a disabled owner hands the
// activation to some other window.
int KeyConfigurationFlow::ShowDialog(wxFrame* frame, HWND hostWindow)
{
    EnableWindow(hostWindow, FALSE);
    if (m_fileUnreadable)
        ReportUnreadableFile();
    KeyBinderDialog dialog(m_keyProfiles, frame, "User Keyboard Commands", kDialogFlags);
    dialog.GetPanel()->ShowProfileRow(false);
    const wxSize size = dialog.GetSize();
    dialog.SetSize(size.x - kWidthReduction, size.y);
    int result = 0;
    if (dialog.ShowModal() == wxID_OK) {
        std::unique_ptr<wxKeyProfileArray> confirmed(dialog.GetPanel()->CopyProfiles());
        m_keyProfiles.CopyFrom(*confirmed);
        result = SaveConfirmed();
    }
    EnableWindow(hostWindow, TRUE);
    SetFocus(hostWindow);
    return result;
}

void KeyConfigurationFlow::ReportUnreadableFile() const
{
    wxMessageBox(wxString::Format("The user command file\n%s\ncould not be read. It is kept as "
                                  "it is: changes made in this dialog are not saved.",
                                  m_userCommandFile),
                 "Warning", wxOK | wxCENTRE | wxICON_WARNING);
}

void KeyConfigurationFlow::ReportFailedSave() const
{
    wxMessageBox(wxString::Format("The user command file\n%s\ncould not be saved. It is kept as "
                                  "it was: changes made in this dialog are not saved.",
                                  m_userCommandFile),
                 "Warning", wxOK | wxCENTRE | wxICON_WARNING);
}

int KeyConfigurationFlow::CountShortcuts(const wxKeyProfileArray& profiles)
{
    int count = 0;
    for (int p = 0; p < profiles.GetCount(); ++p) {
        const wxKeyProfile* profile = profiles.Item(p);
        for (int c = 0; c < profile->GetCommandCount(); ++c)
            count += profile->GetCommand(c)->GetShortcutCount();
    }
    return count;
}
