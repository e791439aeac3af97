// The items of a menu bar by menu path and by id, taken in one walk of the bar, so that each
// lookup costs the length of its path however large the bar is: the reader of the user command
// file resolves one path per binding. It answers as searching the bar would, and holds while
// the bar is unchanged. Building it takes each item's label once and nothing else per item
// that must be made on its own: the labels share one buffer, and the items are found through
// tables of positions.
#pragma once

#include "menu/MenuItemLookup.h"
#include "menu/MenuTitles.h"

#include <wx/string.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class wxMenu;
class wxMenuBar;
class wxMenuItem;

class MenuPathIndex : public MenuItemLookup {
public:
    explicit MenuPathIndex(wxMenuBar* bar);   // null: an empty index

    wxMenuBar* GetBar() const override { return m_bar; }
    wxMenuItem* FindByPath(const wxString& menuPath) const override;
    int FindIdByPath(const wxString& menuPath) const override;
    wxMenuItem* FindById(int id) const override;
    bool HasLabel(const wxMenuItem* item, std::wstring_view label) const override;

private:
    // The id is kept beside the item, so that probing the tables reads no item.
    struct Entry {
        const wxMenu* menu;
        wxMenuItem* item;
        int id;
        bool separator;
        size_t labelStart;   // in m_labels
        size_t labelLength;
    };

    void AddMenu(wxMenu* menu);
    void AddEntries();
    std::wstring_view LabelOf(const Entry& entry) const;
    int FindMenu(std::wstring_view title) const;
    const Entry* FindLabelled(const wxMenu* menu, std::wstring_view label) const;
    const Entry* FindEntryById(int id) const;
    // The slot of the first entry for which same holds, or the free slot where such an entry
    // goes.
    template <typename Same>
    size_t Probe(const std::vector<int>& table, size_t hash, Same same) const;
    static size_t LabelHash(const wxMenu* menu, std::wstring_view label);
    static size_t IdHash(int id);

    wxMenuBar* m_bar;   // not owned
    MenuTitles m_titles;
    // The bar's menus by position: the bar keeps them in a list, so that finding one by its
    // position costs as many steps as there are menus before it, once for every path.
    std::vector<wxMenu*> m_menus;
    // Titles as paths give them, once each: most paths of a file share a few titles, and
    // removing a title's mnemonics costs more than the rest of a lookup. The last title looked
    // up is tried first.
    mutable std::unordered_map<wxString, int> m_titleLookups;
    mutable wxString m_lastTitle;
    mutable int m_lastTitleMenu;
    // Every item in the order of a walk of the bar, each item followed by its submenu's.
    std::vector<Entry> m_entries;
    std::wstring m_labels;
    // Open addressing by label within a menu, and by id, each of the first entry with that key;
    // -1 marks a free slot.
    std::vector<int> m_byLabel;
    std::vector<int> m_byId;
    std::unordered_set<int> m_sharedIds;   // ids that more than one item has
};
