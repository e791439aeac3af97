#include "bindings/wxMenuComboListWalker.h"

#include "bindings/wxExComboItemData.h"
#include "menu/MenuLabel.h"

#include <wx/ctrlsub.h>
#include <wx/log.h>
#include <wx/menu.h>

wxMenuComboListWalker::wxMenuComboListWalker()
    : m_control(nullptr), m_lastCategory(nullptr)
{
}

void wxMenuComboListWalker::FillCategories(wxMenuBar* bar, wxControlWithItems* control)
{
    if (!control)
        return;
    m_control = control;
    m_control->Clear();
    m_lastCategory = nullptr;
    Walk(bar, nullptr);
}

void* wxMenuComboListWalker::OnMenuWalk(wxMenuBar* bar, wxMenu* menu, void* data)
{
    wxLogDebug("wxMenuWalker::OnMenuWalk - walking on [%s]", menu->GetTitle());
    if (m_trail.empty()) {
        const int top = TopLevelIndex(bar, menu);
        m_trail = top == wxNOT_FOUND ? wxString() : MenuLabel::OfMenu(bar, top);
    }
    // Entries are only appended, so the first entry found for a name stays the first.
    if (m_lastCategory && m_trail == m_lastName)
        return m_lastCategory;
    m_lastName = m_trail;
    const int found = m_control->FindString(m_trail);
    if (found != wxNOT_FOUND) {
        m_lastCategory = static_cast<wxExComboItemData*>(m_control->GetClientObject(found));
        return m_lastCategory;
    }
    wxLogDebug("wxMenuWalker::OnMenuWalk - appending [%s]", m_trail);
    m_lastCategory = new wxExComboItemData;
    m_control->Append(m_trail, m_lastCategory);
    return m_lastCategory;
}

void* wxMenuComboListWalker::OnMenuItemWalk(wxMenuBar* bar, wxMenuItem* item, void* data,
                                            const wxString& path)
{
    const wxString label = MenuLabel::OfItem(item);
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
