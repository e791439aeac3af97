#include "bindings/wxMenuCmd.h"

#include <wx/log.h>
#include <wx/menu.h>

wxMenuBar* wxMenuCmd::s_commandMenuBar = nullptr;

namespace {

// The pieces of a menu path: one more than there are "/", empty pieces included, each
// without trailing white space (leading white space stays part of the label).
wxArrayString SplitMenuPath(const wxString& menuPath)
{
    wxArrayString pieces;
    wxString piece;
    for (wxUniChar c : menuPath) {
        if (c == '/') {
            pieces.Add(piece.Trim(true));
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.Add(piece.Trim(true));
    return pieces;
}

// A separator's label is empty: no path leads to it, as no menu walk visits it.
wxMenuItem* FindItemByLabel(wxMenu* menu, const wxString& label)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (!item->IsSeparator() && item->GetItemLabelText() == label)
            return item;
    }
    return nullptr;
}

} // namespace

wxMenuCmd::wxMenuCmd(wxMenuItem* item, const wxString& name, const wxString& description)
    : m_menuItem(item)
{
    m_name = name;
    m_description = description;
    if (item)
        m_id = item->GetId();
}

void wxMenuCmd::CopyFrom(const wxCmd& other)
{
    if (const wxMenuCmd* menuCmd = dynamic_cast<const wxMenuCmd*>(&other))
        m_menuItem = menuCmd->m_menuItem;
    wxCmd::CopyFrom(other);
}

wxCmd* wxMenuCmd::Duplicate() const
{
    wxMenuCmd* copy = new wxMenuCmd(nullptr);
    copy->CopyFrom(*this);
    return copy;
}

wxCmd* wxMenuCmd::CreateNew(const wxString& menuPath, int id)
{
    if (!s_commandMenuBar)
        return nullptr;
    wxString last = menuPath.AfterLast('/');
    last.Trim(true);
    wxMenuItem* item = s_commandMenuBar->FindItem(id);
    if (!item || item->GetItemLabelText() != last) {
        // An id that names no item, or another one, does not decide: the path is what the
        // user bound.
        const int pathId = FindIdByMenuPath(menuPath);
        item = pathId == -1 ? nullptr : s_commandMenuBar->FindItem(pathId);
    }
    if (!item) {
        wxLogDebug("CreateNew() not created[%d][%s]", id, last);
        return nullptr;
    }
    return new wxMenuCmd(item);
}

int wxMenuCmd::FindIdByMenuPath(const wxString& menuPath)
{
    if (menuPath.empty() || !s_commandMenuBar)
        return -1;
    const wxArrayString pieces = SplitMenuPath(menuPath);
    if (pieces.size() < 2)
        return -1;
    const int top = s_commandMenuBar->FindMenu(pieces[0]);
    if (top == wxNOT_FOUND)
        return -1;
    wxMenu* menu = s_commandMenuBar->GetMenu(top);
    wxMenuItem* matched = nullptr;
    for (size_t n = 1; n < pieces.size(); ++n) {
        if (!menu)
            return -1;
        matched = FindItemByLabel(menu, pieces[n]);
        if (!matched)
            return -1;
        menu = matched->GetSubMenu();
    }
    return matched->GetId();
}
