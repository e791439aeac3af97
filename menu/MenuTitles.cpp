#include "menu/MenuTitles.h"

#include <algorithm>
#include <climits>

#include <wx/defs.h>

#include "menu/MenuLabel.h"

void MenuTitles::Add(const wxString& title, int position)
{
    m_titles.emplace(title, position);
    m_labels.emplace(MenuLabel::Of(title), position);
}

int MenuTitles::Find(const wxString& title) const
{
    return FoundOrNot(std::min(PositionOf(m_titles, title),
                               PositionOf(m_labels, MenuLabel::Of(title))));
}

int MenuTitles::FindPathElement(const wxString& element) const
{
    return FoundOrNot(std::min({PositionOf(m_titles, element),
                                PositionOf(m_labels, MenuLabel::Of(element)),
                                PositionOf(m_labels, element)}));
}

int MenuTitles::PositionOf(const Positions& positions, const wxString& key)
{
    const auto found = positions.find(key);
    return found == positions.end() ? INT_MAX : found->second;
}

int MenuTitles::FoundOrNot(int position)
{
    return position == INT_MAX ? wxNOT_FOUND : position;
}
