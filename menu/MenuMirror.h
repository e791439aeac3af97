// A copy of the host's menu bar as a toolkit menu bar, kept up to date on demand and never
// rebuilt: entries are found again by identifier or by label and reused, relabelled or re-keyed,
// new entries land at the host's position, and entries the host dropped stay. Mirror item
// identifiers come from the menu path, not from the host.
#pragma once

#include <unordered_map>

#include <wx/menu.h>
#include <wx/string.h>

#include "platform/win32.h"

class wxFrame;

class MenuMirror {
public:
    // The mirror bar is the frame's own menu bar between refreshes.
    explicit MenuMirror(wxFrame* frame);
    ~MenuMirror();

    // Returns the number of entries of the host menu bar, -1 when the host has no menu.
    int RefreshMenuMirror();
    // Returns the number of entries of the host menu.
    int MirrorMenu(HMENU hostMenu, wxMenu* mirrorMenu, const wxString& parentPath);
    // Refreshes, then resolves a "/"-separated path of labels; 0 when it leads to no item.
    int LookupMenuId(const wxString& path);

    // The label a host text is mirrored under; false when the entry is not mirrored at all.
    static bool NormaliseMenuLabel(const wxString& hostText, wxString* label);
    static int MenuPathId(const wxString& path);
    // -1 when the menu is null, the label is empty, or no direct item carries that label.
    static int FindItemIdByLabel(wxMenu* menu, const wxString& label);
    static wxMenuItem* FindItemById(wxMenu* menu, int id, wxMenu** parentOut);

    // The item's text as the host wrote it, accelerator text included; empty for an item that
    // is not the mirror's.
    wxString ItemText(const wxMenuItem* item) const;

    // Null until the first refresh.
    wxMenuBar* m_mirrorMenuBar;
    // Mirror item identifier to host command identifier, for command items only.
    std::unordered_map<int, int> m_hostCommandIds;

private:
    static wxMenuItem* FindItemByLabel(wxMenu* menu, const wxString& label);
    static wxString LabelKey(const wxString& label);

    void MirrorTopLevel(HMENU hostBar, int position);
    void MirrorSubMenuEntry(HMENU hostMenu, int position, wxMenu* mirrorMenu,
                            const wxString& label, const wxString& path, int* cursor);
    void MirrorCommand(HMENU hostMenu, int hostId, wxMenu* mirrorMenu,
                       const wxString& label, const wxString& path, int* cursor);
    wxMenuItem* InsertItem(wxMenu* mirrorMenu, int id, const wxString& label, wxMenu* subMenu,
                           int* cursor);
    void DeleteItem(wxMenu* mirrorMenu, wxMenuItem* item);
    void ForgetItem(wxMenuItem* item);

    wxFrame* m_frame;
    // The host text each mirror item was last given: the toolkit drops an accelerator text it
    // cannot parse from the item's own text, and relabelling compares the host's text exactly.
    std::unordered_map<const wxMenuItem*, wxString> m_itemTexts;
};
