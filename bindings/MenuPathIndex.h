// The items of a menu bar by menu path and by id, taken in one walk of the bar, so that each
// lookup costs the length of its path however large the bar is: the reader of the user command
// file resolves one path per binding. It answers as searching the bar would, and holds while
// the bar is unchanged.
#pragma once

#include "menu/MenuTitles.h"

#include <wx/string.h>

#include <unordered_map>
#include <unordered_set>

class wxMenu;
class wxMenuBar;
class wxMenuItem;

class MenuPathIndex {
public:
    explicit MenuPathIndex(wxMenuBar* bar);   // null: an empty index

    wxMenuBar* GetBar() const { return m_bar; }
    // The item the path leads to: the top-level menu as MenuTitles finds a path's first element,
    // then at each level the first item whose label equals the piece; null when there is none.
    wxMenuItem* FindByPath(const wxString& menuPath) const;
    // The item wxMenuBar::FindItem gives for the id; null when there is none.
    wxMenuItem* FindById(int id) const;
    // An item's label (MenuLabel::OfItem), as the index took it.
    wxString LabelOf(const wxMenuItem* item) const;

private:
    typedef std::unordered_map<wxString, wxMenuItem*> LabelMap;

    void AddMenu(wxMenu* menu);
    int FindMenu(const wxString& title) const;

    wxMenuBar* m_bar;   // not owned
    MenuTitles m_titles;
    // Titles as paths give them, once each: most paths of a file share a few titles, and
    // removing a title's mnemonics costs more than the rest of a lookup.
    mutable std::unordered_map<wxString, int> m_titleLookups;
    std::unordered_map<const wxMenuItem*, wxString> m_itemLabels;
    std::unordered_map<const wxMenu*, LabelMap> m_labels;
    std::unordered_map<int, wxMenuItem*> m_ids;
    std::unordered_set<int> m_sharedIds;   // ids that more than one item has
};
