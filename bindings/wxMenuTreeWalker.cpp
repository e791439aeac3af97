/*
 * Grows the tree during a menu walk: each callback returns a heap-allocated node id under which
 * the next level is appended, and the base walker hands it back to ReleaseWalkData to be deleted.
 */
#include "bindings/wxMenuTreeWalker.h"

#include "bindings/wxExTreeItemData.h"
#include "menu/MenuLabel.h"

#include <wx/menu.h>
#include <wx/treectrl.h>

wxMenuTreeWalker::wxMenuTreeWalker()
    : m_tree(nullptr)
{
}

void wxMenuTreeWalker::FillTree(wxMenuBar* bar, wxTreeCtrl* tree, wxTreeItemId branch)
{
    if (!tree)
        return;
    m_tree = tree;
    m_root = branch;
    m_tree->DeleteChildren(branch);
    // The walk releases only what the callbacks return, so the address of a parameter will do
    // here.
    Walk(bar, &branch);
}

void* wxMenuTreeWalker::OnMenuWalk(wxMenuBar* bar, wxMenu* menu, void* data)
{
    const wxTreeItemId* node = static_cast<wxTreeItemId*>(data);
    if (!node || !node->IsOk())
        return nullptr;
    // Below the branch the node exists already; it is copied because the walker releases the
    // result separately for every entry.
    if (*node != m_root)
        return new wxTreeItemId(*node);
    const int top = TopLevelIndex(bar, menu);
    if (top == wxNOT_FOUND)
        return nullptr;
    return new wxTreeItemId(m_tree->AppendItem(m_root, MenuLabel::OfMenu(bar, top)));
}

void* wxMenuTreeWalker::OnMenuItemWalk(wxMenuBar* bar, wxMenuItem* item, void* data,
                                       const wxString& path)
{
    const wxTreeItemId* node = static_cast<wxTreeItemId*>(data);
    if (!node || !node->IsOk())
        return nullptr;
    return new wxTreeItemId(m_tree->AppendItem(*node, MenuLabel::OfItem(item), -1, -1,
                                               new wxExTreeItemData(item->GetId())));
}

void wxMenuTreeWalker::ReleaseWalkData(void* data)
{
    delete static_cast<wxTreeItemId*>(data);
}
