#include "bindings/wxKeyMonitorTextCtrl.h"

#include "bindings/wxKeyBind.h"
#include "bindings/wxKeyConfigPanel.h"

namespace {

// Lower case of the 'C' locale: the toolkit sets the process locale from the environment, and
// key texts must not depend on it.
wxString AsciiLower(const wxString& text)
{
    wxString lower;
    for (wxUniChar c : text)
        lower += (c >= 'A' && c <= 'Z') ? wxUniChar(c.GetValue() - 'A' + 'a') : c;
    return lower;
}

} // namespace

wxIMPLEMENT_CLASS(wxKeyMonitorTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(wxKeyMonitorTextCtrl, wxTextCtrl)
    EVT_KEY_DOWN(wxKeyMonitorTextCtrl::OnKeyEvent)
    EVT_KEY_UP(wxKeyMonitorTextCtrl::OnKeyEvent)
    EVT_CHAR_HOOK(wxKeyMonitorTextCtrl::OnCharHook)
wxEND_EVENT_TABLE()

wxKeyMonitorTextCtrl::wxKeyMonitorTextCtrl(wxWindow* parent, wxWindowID id,
                                           const wxString& value, const wxPoint& pos,
                                           const wxSize& size, long style,
                                           const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name)
{
}

bool wxKeyMonitorTextCtrl::HasValidCombination() const
{
    const wxString text = GetValue();
    return !text.empty() && text.Last() != '+';
}

void wxKeyMonitorTextCtrl::OnKeyEvent(wxKeyEvent& event)
{
    wxKeyConfigPanel* panel = GetPanel();
    const bool down = event.GetEventType() == wxEVT_KEY_DOWN;
    if (!panel || !panel->GetSelectedCommand()) {
        if (down && event.GetKeyCode() == WXK_TAB)
            LeaveField(event);
        return;
    }
    const int code = event.GetKeyCode();
    if (down && code == WXK_BACK)
        RemoveLastKey();
    else if (code == WXK_ESCAPE || code == WXK_DELETE)
        Clear();
    else if (down && code == WXK_RETURN)
        QueueAddClick();
    else if (down && code == WXK_TAB)
        MoveFocusOn(panel);
    else if (down || !HasValidCombination())
        AppendKeyName(event);
}

wxKeyConfigPanel* wxKeyMonitorTextCtrl::GetPanel() const
{
    return wxDynamicCast(GetParent(), wxKeyConfigPanel);
}

// A dialog closes on Escape in its char hook, before the focused control sees the key. The char
// hook reaches the focused window first, so taking it here keeps Escape for the field: the key
// events are still generated, and the field's own Escape rule decides.
void wxKeyMonitorTextCtrl::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        event.DoAllowNextEvent();
    else
        event.Skip();
}

void wxKeyMonitorTextCtrl::SetKeyText(const wxString& text)
{
    SetValue(text);
    SetInsertionPointEnd();
}

void wxKeyMonitorTextCtrl::RemoveLastKey()
{
    const wxString text = GetValue();
    if (!text.empty())
        SetKeyText(AsciiLower(text.Left(text.length() - 1)));
}

// Queued rather than processed at once, so the Add action runs after this key event is done.
void wxKeyMonitorTextCtrl::QueueAddClick()
{
    wxCommandEvent click(wxEVT_BUTTON, wxKeyConfigPanel::kIdAddKey);
    click.SetEventObject(this);
    AddPendingEvent(click);
}

void wxKeyMonitorTextCtrl::MoveFocusOn(wxKeyConfigPanel* panel)
{
    if (wxWindow::FindFocus() != this)
        return;
    const int targets[] = {wxKeyConfigPanel::kIdAddKey, wxID_APPLY, wxID_CANCEL};
    for (int id : targets) {
        wxWindow* target = panel->FindWindow(id);
        if (target && target->IsEnabled()) {
            target->SetFocus();
            return;
        }
    }
}

// With no command to bind a key to, the field is left as any field is, or a keyboard user
// could not get out of it.
void wxKeyMonitorTextCtrl::LeaveField(const wxKeyEvent& event)
{
    if (wxWindow::FindFocus() != this)
        return;
    Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                               : wxNavigationKeyEvent::IsForward);
}

void wxKeyMonitorTextCtrl::AppendKeyName(const wxKeyEvent& event)
{
    SetKeyText(AsciiLower(GetValue() + wxKeyBind::KeyEventToString(event)));
}
