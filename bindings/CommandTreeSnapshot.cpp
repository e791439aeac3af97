#include "bindings/CommandTreeSnapshot.h"

#include "bindings/wxExTreeItemData.h"

#include <wx/treectrl.h>

#include <algorithm>

CommandTreeSnapshot::CommandTreeSnapshot()
    : m_hasRoot(false), m_firstMatch(kNoEntry)
{
}

void CommandTreeSnapshot::Take(wxTreeCtrl* tree)
{
    m_entries.clear();
    m_nodes.clear();
    m_rootNode = tree->GetRootItem();
    m_hasRoot = m_rootNode.IsOk();
    m_rootLabel = m_hasRoot ? tree->GetItemText(m_rootNode) : wxString();
    m_firstMatch = kNoEntry;
    if (m_hasRoot)
        TakeChildren(tree, m_rootNode, kRootEntry, wxString());
    for (size_t n = 0; n < m_entries.size() && m_firstMatch == kNoEntry; ++n) {
        if (m_entries[n].isCommand)
            m_firstMatch = static_cast<int>(n);
    }
}

void CommandTreeSnapshot::TakeChildren(wxTreeCtrl* tree, const wxTreeItemId& node, int parent,
                                       const wxString& path)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk();
         child = tree->GetNextChild(node, cookie)) {
        Entry entry;
        entry.label = tree->GetItemText(child);
        const wxString childPath = path.empty() ? entry.label : path + "/" + entry.label;
        entry.foldedLabel = CommandFilter::Fold(entry.label);
        entry.hasChildren = false;
        entry.foldedPath = CommandFilter::Fold(childPath);
        const wxExTreeItemData* data = static_cast<wxExTreeItemData*>(tree->GetItemData(child));
        entry.isCommand = data != nullptr;
        entry.menuId = data ? data->GetMenuId() : 0;
        entry.parent = parent;
        const int index = static_cast<int>(m_entries.size());
        m_entries.push_back(entry);
        m_nodes.push_back(child);
        TakeChildren(tree, child, index, childPath);
        m_entries[index].hasChildren = m_entries.size() > static_cast<size_t>(index) + 1;
    }
}

// Entries come before their children, so walking backwards passes each shown entry on to its
// parent before the parent is looked at.
std::vector<bool> CommandTreeSnapshot::Shown(const CommandFilter& filter) const
{
    std::vector<bool> shown(m_entries.size(), filter.IsEmpty());
    if (filter.IsEmpty())
        return shown;
    for (size_t n = m_entries.size(); n-- > 0;) {
        const Entry& entry = m_entries[n];
        if (!shown[n] && entry.isCommand)
            shown[n] = filter.MatchesFolded(entry.foldedLabel, entry.foldedPath);
        if (shown[n] && entry.parent >= 0)
            shown[entry.parent] = true;
    }
    return shown;
}

// The nodes that stay shown are kept, not made again: the toolkit's own tree measures the
// text of every new node it lays out, which for thousands of nodes takes longer than a
// keystroke may.
void CommandTreeSnapshot::Fill(wxTreeCtrl* tree, const CommandFilter& filter)
{
    const std::vector<bool> shown = Shown(filter);
    m_firstMatch = kNoEntry;
    const bool anyShown = std::find(shown.begin(), shown.end(), true) != shown.end();
    if (!m_hasRoot || (!filter.IsEmpty() && !anyShown)) {
        tree->DeleteAllItems();
        m_nodes.assign(m_entries.size(), wxTreeItemId());
        m_rootNode = wxTreeItemId();
        return;
    }
    if (!m_rootNode.IsOk()) {
        m_nodes.assign(m_entries.size(), wxTreeItemId());
        m_rootNode = tree->AddRoot(m_rootLabel);
    }
    // The last child node met so far below each entry, and below the root at the end.
    std::vector<wxTreeItemId> lastChild(m_entries.size() + 1);
    for (size_t n = 0; n < m_entries.size(); ++n) {
        if (shown[n])
            ShowEntry(tree, n, lastChild);
        else
            HideEntry(tree, n);
        const Entry& entry = m_entries[n];
        if (m_firstMatch == kNoEntry && shown[n] && entry.isCommand &&
            (filter.IsEmpty() || filter.MatchesFolded(entry.foldedLabel, entry.foldedPath)))
            m_firstMatch = static_cast<int>(n);
    }
    ExpandShownMenus(tree, shown, !filter.IsEmpty());
    tree->Expand(m_rootNode);
}

// Menu by menu, and only those not yet as they should be: the toolkit's ExpandAllChildren visits
// every command too, and on Windows reports each visit as an expansion event, which over
// thousands of commands takes many times longer than a keystroke may. From the last menu up:
// the native tree of Windows (under Wine) expanded 200 menus of 50 in a tenth of the time it
// took from the first menu down.
void CommandTreeSnapshot::ExpandShownMenus(wxTreeCtrl* tree, const std::vector<bool>& shown,
                                           bool expand)
{
    for (size_t n = m_entries.size(); n-- > 0;) {
        if (!shown[n] || !m_entries[n].hasChildren || tree->IsExpanded(m_nodes[n]) == expand)
            continue;
        if (expand)
            tree->Expand(m_nodes[n]);
        else
            tree->Collapse(m_nodes[n]);
    }
}

// Entries come in tree order, so the entry's parent has its node, and the previous shown
// sibling is the last child met below that parent.
void CommandTreeSnapshot::ShowEntry(wxTreeCtrl* tree, size_t n,
                                    std::vector<wxTreeItemId>& lastChild)
{
    const Entry& entry = m_entries[n];
    const size_t parent = entry.parent >= 0 ? static_cast<size_t>(entry.parent) : m_entries.size();
    if (!m_nodes[n].IsOk()) {
        const wxTreeItemId parentNode = entry.parent >= 0 ? m_nodes[entry.parent] : m_rootNode;
        wxTreeItemData* data = entry.isCommand ? new wxExTreeItemData(entry.menuId) : nullptr;
        m_nodes[n] = lastChild[parent].IsOk()
                         ? tree->InsertItem(parentNode, lastChild[parent], entry.label, -1, -1, data)
                         : tree->PrependItem(parentNode, entry.label, -1, -1, data);
    }
    lastChild[parent] = m_nodes[n];
}

// Deleting a node deletes the nodes below it, which are hidden too and come later.
void CommandTreeSnapshot::HideEntry(wxTreeCtrl* tree, size_t n)
{
    if (!m_nodes[n].IsOk())
        return;
    const int parent = m_entries[n].parent;
    if (parent < 0 || m_nodes[parent].IsOk())
        tree->Delete(m_nodes[n]);
    m_nodes[n] = wxTreeItemId();
}

int CommandTreeSnapshot::EntryOf(const wxTreeItemId& node) const
{
    if (!node.IsOk())
        return kNoEntry;
    if (node == m_rootNode)
        return kRootEntry;
    for (size_t n = 0; n < m_nodes.size(); ++n) {
        if (m_nodes[n] == node)
            return static_cast<int>(n);
    }
    return kNoEntry;
}

wxTreeItemId CommandTreeSnapshot::NodeOf(int entry) const
{
    if (entry == kRootEntry)
        return m_rootNode;
    if (entry < 0 || entry >= static_cast<int>(m_nodes.size()))
        return wxTreeItemId();
    return m_nodes[entry];
}

wxTreeItemId CommandTreeSnapshot::FirstMatch() const
{
    return NodeOf(m_firstMatch);
}
