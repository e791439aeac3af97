// Fills a tree control from a menu bar: a node per top-level menu, below it a node per item
// carrying the item's menu id, nested for submenus.
#pragma once

#include "bindings/wxMenuWalker.h"

#include <wx/treebase.h>

class wxTreeCtrl;

class wxMenuTreeWalker : public wxMenuWalker {
public:
    wxMenuTreeWalker();

    void FillTree(wxMenuBar* bar, wxTreeCtrl* tree, wxTreeItemId branch);

protected:
    // The walk data are heap copies of the node under which entries go.
    void* OnMenuWalk(wxMenuBar* bar, wxMenu* menu, void* data) override;
    void* OnMenuItemWalk(wxMenuBar* bar, wxMenuItem* item, void* data,
                         const wxString& path) override;
    void ReleaseWalkData(void* data) override;

    wxTreeCtrl* m_tree;   // not owned
    wxTreeItemId m_root;
};
