// What TWCmdKeyConfig runs for the hidden frame: rebuild the key profiles from the user command
// file and the menu mirror, show the "User Keyboard Commands" dialog over the disabled host
// window, and on Apply take the edited profiles and rewrite the file. Bindings take effect only
// through that file.
#pragma once

#include "bindings/wxKeyProfileArray.h"

#include "platform/win32.h"

#include <wx/string.h>

class wxFrame;
class wxMenuBar;

class KeyConfigurationFlow {
public:
    KeyConfigurationFlow() = default;
    KeyConfigurationFlow(const KeyConfigurationFlow&) = delete;
    KeyConfigurationFlow& operator=(const KeyConfigurationFlow&) = delete;

    // What a confirmed dialog gives when nothing could be saved: the file could not be read
    // and is kept, or could not be written. The user has been told.
    static constexpr int kNothingSaved = -1;

    // 0 when the frame has no menu bar yet or the user did not confirm; kNothingSaved when the
    // user confirmed and nothing was saved; otherwise the number of shortcuts saved. The
    // dialog's parent is the frame; modulePath is the library's own file, empty when the system
    // could not tell it (then nothing is saved).
    int RunKeyConfiguration(wxFrame* frame, HWND hostWindow, const wxString& modulePath);
    // Reads the file into the profiles; the number of shortcuts read, 0 when nothing was.
    // Notes whether the file is there but could not be read.
    int LoadUserProfiles(const wxString& path);

private:
    void ComputePaths(const wxString& modulePath);
    void PrepareProfiles(wxMenuBar* menuBar);
    // RunKeyConfiguration's result, from the dialog on.
    int ShowDialog(wxFrame* frame, HWND hostWindow);
    // Writes the confirmed profiles, or tells why nothing was; the result as for the dialog.
    int SaveConfirmed();
    void ReportUnreadableFile() const;
    void ReportFailedSave() const;
    static int CountShortcuts(const wxKeyProfileArray& profiles);

    wxString m_moduleFolder;
    wxString m_dataFolder;
    wxString m_userCommandFile;
    wxKeyProfileArray m_keyProfiles;
    bool m_fileUnreadable = false;   // by the last read: the file must be kept as it is
};
