// The "User Keyboard Commands" dialog: a key configuration panel over the menus of its parent
// frame. Apply stores the panel's working copy and ends the dialog with wxID_OK; Cancel and the
// close box end it with wxID_CANCEL.
#pragma once

#include <wx/dialog.h>

class wxFrame;
class wxKeyConfigPanel;
class wxKeyProfileArray;

class KeyBinderDialog : public wxDialog {
public:
    // The panel shows the parent's menu bar and gets copies of the profiles.
    KeyBinderDialog(wxKeyProfileArray& profiles, wxFrame* parent, const wxString& title,
                    int buildFlags);

    wxKeyConfigPanel* GetPanel() const { return m_panel; }

    void OnApplyClicked(wxCommandEvent& event);

private:
    wxKeyConfigPanel* m_panel;   // a child window

    wxDECLARE_EVENT_TABLE();
};
