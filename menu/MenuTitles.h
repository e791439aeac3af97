// The top-level titles of a menu bar by position, as the mirror and the key binding model both
// find a top-level menu: by a title as wxMenuBar::FindMenu matches it, or by the first element
// of a menu path.
#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include <wx/string.h>

class MenuTitles {
public:
    // A title added before keeps its first position.
    void Add(const wxString& title, int position);
    // The first position whose title equals the given one, as it is or read as labels;
    // wxNOT_FOUND when there is none.
    int Find(const wxString& title) const;
    // As Find, or the first position whose label is the element itself, which differs from the
    // element read as a label where the title holds "&&": "File & Stuff" names "File && Stuff".
    int FindPathElement(const wxString& element) const;

private:
    // The toolkit's own hash of a text hashes a copy of it, and a path's first element is
    // looked up in each table.
    struct TextHash {
        size_t operator()(const wxString& text) const
        {
            return std::hash<std::wstring_view>()(std::wstring_view(text.wc_str(), text.length()));
        }
    };
    typedef std::unordered_map<wxString, int, TextHash> Positions;

    // INT_MAX when the key has no position.
    static int PositionOf(const Positions& positions, const wxString& key);
    static int FoundOrNot(int position);

    Positions m_titles;
    Positions m_labels;
};
