// How the key binding model finds the items of a menu bar again when it turns the user command
// file's menu paths back into commands: answered by an index made of a bar for the purpose, or
// by the mirror, which keeps its items by label and by identifier anyway.
#pragma once

#include <string_view>

#include <wx/string.h>

class wxMenuBar;
class wxMenuItem;

class MenuItemLookup {
public:
    virtual ~MenuItemLookup() = default;

    virtual wxMenuBar* GetBar() const = 0;
    // The item the path leads to: the top-level menu as MenuTitles finds a path's first element,
    // then at each level the first item whose label equals the piece, each piece without its
    // trailing white space; null when there is none.
    virtual wxMenuItem* FindByPath(const wxString& menuPath) const = 0;
    // The identifier of that item, -1 when there is none.
    virtual int FindIdByPath(const wxString& menuPath) const = 0;
    // The item wxMenuBar::FindItem gives for the id; null when there is none.
    virtual wxMenuItem* FindById(int id) const = 0;
    // Whether the item's label (MenuLabel::OfItem) is the text.
    virtual bool HasLabel(const wxMenuItem* item, std::wstring_view label) const = 0;
};
