// The menu id a node of the command tree stands for.
#pragma once

#include <wx/treebase.h>

class wxExTreeItemData : public wxTreeItemData {
public:
    explicit wxExTreeItemData(int menuId) : m_menuId(menuId) {}

    int GetMenuId() const { return m_menuId; }

private:
    int m_menuId;
};
