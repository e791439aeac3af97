// The "New command:" field of the key configuration panel. The native control never receives
// typed characters: the text is composed only by the key handler, from the names of the keys
// pressed, and a few keys edit or navigate instead. It works only as a child of a
// wxKeyConfigPanel, whose selected command and buttons it consults.
#pragma once

#include <wx/textctrl.h>

class wxKeyConfigPanel;

class wxKeyMonitorTextCtrl : public wxTextCtrl {
public:
    wxKeyMonitorTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = 0,
                         const wxValidator& validator = wxDefaultValidator,
                         const wxString& name = wxTextCtrlNameStr);

    // Not empty and not ending in "+".
    bool HasValidCombination() const;

    void OnKeyEvent(wxKeyEvent& event);

private:
    wxKeyConfigPanel* GetPanel() const;
    void OnCharHook(wxKeyEvent& event);
    void SetKeyText(const wxString& text);
    void RemoveLastKey();
    void QueueAddClick();
    void MoveFocusOn(wxKeyConfigPanel* panel);
    void LeaveField(const wxKeyEvent& event);
    void AppendKeyName(const wxKeyEvent& event);

    wxDECLARE_CLASS(wxKeyMonitorTextCtrl);
    wxDECLARE_EVENT_TABLE();
};
