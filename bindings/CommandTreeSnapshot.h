// The nodes of the command tree as they were first filled, kept so that the tree can be
// filled again with only the commands a filter lets through, each below its menus. Commands
// keep their menu ids; menus stay without data, as the panel tells commands by their data.
#pragma once

#include "bindings/CommandFilter.h"

#include <wx/string.h>
#include <wx/treebase.h>

#include <vector>

class wxTreeCtrl;

class CommandTreeSnapshot {
public:
    // EntryOf for a node that is no entry, and for the root.
    enum { kNoEntry = -1, kRootEntry = -2 };

    CommandTreeSnapshot();

    // Records the tree's root label and every node below the root, in tree order.
    void Take(wxTreeCtrl* tree);
    // Fills the tree again: with an empty filter every node, the root expanded one level, as
    // the tree was taken; otherwise the commands the filter lets through with their menus as
    // parents, all expanded, and no node at all, not even the root, when none matches.
    void Fill(wxTreeCtrl* tree, const CommandFilter& filter);

    // The entry a node of the tree as last filled (or taken) stands for.
    int EntryOf(const wxTreeItemId& node) const;
    // The node of an entry as last filled; invalid when the filter hid it.
    wxTreeItemId NodeOf(int entry) const;
    // The first command, in tree order, that the last filter let through.
    wxTreeItemId FirstMatch() const;

private:
    struct Entry {
        wxString label;
        wxString foldedLabel;
        wxString foldedPath;   // the labels from the top-level menu down, joined by "/"
        int menuId;
        bool isCommand;        // carries a menu id; top-level menus do not
        bool hasChildren;
        int parent;            // entry index, or kRootEntry
    };

    void TakeChildren(wxTreeCtrl* tree, const wxTreeItemId& node, int parent,
                      const wxString& path);
    void ShowEntry(wxTreeCtrl* tree, size_t n, std::vector<wxTreeItemId>& lastChild);
    void HideEntry(wxTreeCtrl* tree, size_t n);
    // Expands, or else collapses, every shown entry that has children.
    void ExpandShownMenus(wxTreeCtrl* tree, const std::vector<bool>& shown, bool expand);
    // Which entries the filter shows: the matches and every entry above one.
    std::vector<bool> Shown(const CommandFilter& filter) const;

    std::vector<Entry> m_entries;
    std::vector<wxTreeItemId> m_nodes;   // per entry, in the tree as last filled
    wxTreeItemId m_rootNode;
    wxString m_rootLabel;
    bool m_hasRoot;
    int m_firstMatch;                    // entry index, kNoEntry when nothing matched
};
