/*
 * Wraps one key configuration panel in a modal dialog: the panel is filled with profiles and
 * menus, then laid out, enlarged and centred. Apply only ends the modal loop, and the caller then
 * copies the edited profiles out of the panel.
 */
#include "bindings/KeyBinderDialog.h"

#include "bindings/wxKeyConfigPanel.h"

#include <wx/frame.h>
#include <wx/sizer.h>

namespace {

const long kDialogStyle =
    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP;

// Room around the layout's minimum, so that the tree and the lists are not cramped.
const double kWidthFactor = 1.3;
const double kHeightFactor = 1.1;

} // namespace

wxBEGIN_EVENT_TABLE(KeyBinderDialog, wxDialog)
    EVT_BUTTON(wxID_APPLY, KeyBinderDialog::OnApplyClicked)
wxEND_EVENT_TABLE()

KeyBinderDialog::KeyBinderDialog(wxKeyProfileArray& profiles, wxFrame* parent,
                                 const wxString& title, int buildFlags)
    : m_panel(nullptr)
{
    wxDialog::Create(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, kDialogStyle,
                     "dialog");
    m_panel = new wxKeyConfigPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   buildFlags | wxTAB_TRAVERSAL, "wxKeyConfigPanel");
    m_panel->AppendProfiles(profiles);
    // The parent must have a menu bar by now; RunKeyConfiguration returns early without one.
    m_panel->LoadMenuBar(parent->GetMenuBar(), "Menu bar");

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_panel, 1, wxGROW, 0);
    SetSizer(sizer);
    sizer->SetSizeHints(this);
    const wxSize minimum = sizer->GetMinSize();
    // A minimum of 500 by 400 gives 650 by 440; the default coordinates leave the position to the
    // centring below, which needs the final size.
    SetSize(wxDefaultCoord, wxDefaultCoord, static_cast<int>(minimum.x * kWidthFactor),
            static_cast<int>(minimum.y * kHeightFactor), wxSIZE_AUTO);
    CentreOnScreen(wxBOTH);
}

// The panel has stored its working copy before the click arrives here.
void KeyBinderDialog::OnApplyClicked(wxCommandEvent&)
{
    EndModal(wxID_OK);
}
