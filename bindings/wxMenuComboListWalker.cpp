#include "bindings/wxMenuComboListWalker.h"

#include "bindings/wxExComboItemData.h"

#include <wx/ctrlsub.h>
#include <wx/log.h>
#include <wx/menu.h>

wxMenuComboListWalker::wxMenuComboListWalker()
    : m_control(nullptr)
{
}

void wxMenuComboListWalker::FillCategories(wxMenuBar* bar, wxControlWithItems* control)
{
    if (!control)
        return;
    m_control = control;
    m_control->Clear();
    Walk(bar, nullptr);
}

void* wxMenuComboListWalker::OnMenuWalk(wxMenuBar* bar, wxMenu* menu, void* data)
{
    wxLogDebug("wxMenuWalker::OnMenuWalk - walking on [%s]", menu->GetTitle());
    if (m_trail.empty()) {
        const int top = TopLevelIndex(bar, menu);
        m_trail = top == wxNOT_FOUND ? wxString() : bar->GetMenuLabelText(top);
    }
    const int found = m_control->FindString(m_trail);
    if (found != wxNOT_FOUND)
        return static_cast<wxExComboItemData*>(m_control->GetClientObject(found));
    wxLogDebug("wxMenuWalker::OnMenuWalk - appending [%s]", m_trail);
    wxExComboItemData* category = new wxExComboItemData;
    m_control->Append(m_trail, category);
    return category;
}

void* wxMenuComboListWalker::OnMenuItemWalk(wxMenuBar* bar, wxMenuItem* item, void* data,
                                            const wxString& path)
{
    const wxString label = item->GetItemLabelText();
    wxLogDebug("wxMenuWalker::OnMenuItemWalk - walking on [%s]", label);
    if (item->GetSubMenu())
        m_trail << " | " << label;
    else if (wxExComboItemData* category = static_cast<wxExComboItemData*>(data))
        category->Append(label, item->GetId());
    return nullptr;
}

// A submenu is left twice in a row (see WalkMenuItem), so leaving one drops two components of
// the trail; an empty trail is set again from the top-level menu by the next OnMenuWalk.
void wxMenuComboListWalker::OnMenuExit(wxMenuBar* bar, wxMenu* menu, void* data)
{
    wxLogDebug("wxMenuWalker::OnMenuExit - walking on [%s]", menu->GetTitle());
    if (m_trail.empty())
        return;
    const int separator = m_trail.Find('|', true);
    m_trail = separator == wxNOT_FOUND ? wxString() : m_trail.Left(separator);
    m_trail.Trim(true);
}

void wxMenuComboListWalker::ReleaseWalkData(void* data)
{
}
