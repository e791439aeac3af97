#include "bindings/MenuPathIndex.h"

#include "menu/MenuLabel.h"

#include <wx/menu.h>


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

} // namespace

MenuPathIndex::MenuPathIndex(wxMenuBar* bar)
    : m_bar(bar)
{
    if (!bar)
        return;
    // emplace keeps the first of equal keys.
    for (size_t n = 0; n < bar->GetMenuCount(); ++n) {
        const wxString title = bar->GetMenuLabel(n);
        m_titles.Add(title, static_cast<int>(n));
        AddMenu(bar->GetMenu(n));
    }
}

// Each item, then its submenu; emplace keeps the first of equal keys. A separator's label is empty: no path leads to it, as no menu walk
// visits it.
void MenuPathIndex::AddMenu(wxMenu* menu)
{
    LabelMap& labels = m_labels[menu];
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (!m_ids.emplace(item->GetId(), item).second)
            m_sharedIds.insert(item->GetId());
        const wxString label = MenuLabel::OfItem(item);
        m_itemLabels.emplace(item, label);
        if (!item->IsSeparator())
            labels.emplace(label, item);
        if (wxMenu* submenu = item->GetSubMenu())
            AddMenu(submenu);
    }
}

int MenuPathIndex::FindMenu(const wxString& title) const
{
    const auto known = m_titleLookups.find(title);
    if (known != m_titleLookups.end())
        return known->second;
    const int found = m_titles.FindPathElement(title);
    m_titleLookups.emplace(title, found);
    return found;
}

wxMenuItem* MenuPathIndex::FindByPath(const wxString& menuPath) const
{
    if (menuPath.empty() || !m_bar)
        return nullptr;
    const wxArrayString pieces = SplitMenuPath(menuPath);
    // A top-level menu alone is no command.
    if (pieces.size() < 2)
        return nullptr;
    const int top = FindMenu(pieces[0]);
    if (top == wxNOT_FOUND)
        return nullptr;
    const wxMenu* menu = m_bar->GetMenu(top);
    wxMenuItem* matched = nullptr;
    for (size_t n = 1; n < pieces.size(); ++n) {
        if (!menu)
            return nullptr;
        const LabelMap& labels = m_labels.at(menu);
        const auto item = labels.find(pieces[n]);
        if (item == labels.end())
            return nullptr;
        matched = item->second;
        menu = matched->GetSubMenu();
    }
    return matched;
}

// Which of several items with one id the bar gives differs between toolkits (wxGTK looks at a
// menu's own items before its submenus', the others search depth first): the bar decides.
wxMenuItem* MenuPathIndex::FindById(int id) const
{
    if (m_sharedIds.count(id) != 0)
        return m_bar->FindItem(id);
    const auto item = m_ids.find(id);
    return item == m_ids.end() ? nullptr : item->second;
}

wxString MenuPathIndex::LabelOf(const wxMenuItem* item) const
{
    const auto label = m_itemLabels.find(item);
    return label == m_itemLabels.end() ? MenuLabel::OfItem(item) : label->second;
}
