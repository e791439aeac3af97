// A copy of the host's menu bar as a toolkit menu bar, kept up to date on demand and never
// rebuilt: entries are found again by label and reused, relabelled or re-keyed, new entries land
// at the host's position, and entries the host dropped stay. Mirror item identifiers come from
// the menu path, not from the host, and no two items of the mirror share one. A host menu that
// changed is compared with what the last refresh read of it entry by entry, and only the entries
// that differ are mirrored again. The toolkit's items carry no accelerator text: the host's
// texts are kept beside them.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <wx/menu.h>
#include <wx/string.h>

#include "menu/HostMenuSnapshot.h"
#include "menu/LabelTable.h"
#include "menu/MenuItemLookup.h"
#include "menu/MenuTitles.h"
#include "platform/win32.h"

class wxFrame;

class MenuMirror : public MenuItemLookup {
public:
    // The mirror bar is the frame's own menu bar between refreshes.
    explicit MenuMirror(wxFrame* frame);
    ~MenuMirror() override;

    // Returns the number of entries of the host menu bar, -1 when the host has no menu. Host
    // menus that show what the last refresh read are not walked again.
    int RefreshMenuMirror();
    // Returns the number of entries of the host menu.
    int MirrorMenu(HMENU hostMenu, wxMenu* mirrorMenu, const wxString& parentPath);
    // Refreshes, then resolves a "/"-separated path of labels, each also found by a text that
    // reads as it (MenuLabel); 0 when it leads to no item.
    int LookupMenuId(const wxString& path);
    // The next refresh walks every host menu again, as the first one did. A mirror refreshed
    // so gives the same result as one that skipped the unchanged menus, which lets the two be
    // compared.
    void ForgetHostMenus();

    // The label a host text is mirrored under; false when the entry is not mirrored at all.
    static bool NormaliseMenuLabel(const wxString& hostText, wxString* label);
    static int MenuPathId(const wxString& path);
    // -1 when the menu is null, the label is empty, or no direct item carries that label.
    static int FindItemIdByLabel(wxMenu* menu, const wxString& label);
    static wxMenuItem* FindItemById(wxMenu* menu, int id, wxMenu** parentOut);

    // The one item of the mirror with that identifier and its menu; null (and parentOut null)
    // when there is none.
    wxMenuItem* FindMirrorItem(int id, wxMenu** parentOut) const;
    // The item's text as the host wrote it, accelerator text included; empty for an item that
    // is not the mirror's.
    wxString ItemText(const wxMenuItem* item) const;

    // The mirror as the key binding model looks its items up, through the labels and
    // identifiers it keeps anyway; no refresh.
    wxMenuBar* GetBar() const override { return m_mirrorMenuBar; }
    wxMenuItem* FindByPath(const wxString& menuPath) const override;
    int FindIdByPath(const wxString& menuPath) const override;
    wxMenuItem* FindById(int id) const override;
    bool HasLabel(const wxMenuItem* item, std::wstring_view label) const override;

    // Null until the first refresh.
    wxMenuBar* m_mirrorMenuBar;
    // Mirror item identifier to host command identifier, for command items only.
    std::unordered_map<int, int> m_hostCommandIds;

private:
    struct ItemRecord {
        // The toolkit drops an accelerator text it cannot parse from the item's own text, and
        // relabelling compares the host's text exactly.
        wxString text;
        wxMenu* parent;
        // The identifier the item's path gave when the item took its identifier.
        int pathId;
        // How many host entries the last refresh of its menu mirrored into it.
        int uses;
    };
    // What the last refresh made of one host entry.
    struct EntryMirror {
        // The item the entry was mirrored into; for a command whose label a submenu entry holds,
        // that entry's item. Null for an entry that is not mirrored.
        wxMenuItem* item = nullptr;
        // The mirror menu its submenu was mirrored into, or null.
        wxMenu* child = nullptr;
        // Whether the entry moves the insertion cursor on.
        bool takesPlace = false;
        // A command whose identifier a command before it has: GetMenuState by command answers
        // for that one.
        bool sharedId = false;
    };
    struct MenuRecord {
        // The host menu this mirror menu was last brought up to date with, and under which path.
        HostMenuSnapshot host;
        wxString parentPath;
        // Per host entry, as the snapshot holds them.
        std::vector<EntryMirror> entries;
        // Labels are unique within a mirror menu: an entry is found again by its label.
        LabelTable byLabel;
        // Two entries were mirrored into one item, which then shows the later one: every
        // refresh of the menu takes all its entries again.
        bool sharedItems = false;
    };
    class EarlierCommands;

    bool HostBarUnchanged(HMENU hostBar) const;
    bool SubtreeUnchanged(HMENU hostMenu, const wxMenu* mirrorMenu) const;
    void MirrorTopLevel(size_t position);
    void AppendTopLevel(wxMenu* menu, const wxString& title);
    // True when anything of the mirror menu or below it changed.
    bool UpdateMenu(HMENU hostMenu, wxMenu* mirrorMenu, const wxString& parentPath);
    bool Collides(const MenuRecord& record, wxMenu* mirrorMenu,
                  const HostMenuSnapshot::Span& span) const;
    void ResetUses(wxMenu* mirrorMenu);
    bool Pass(HMENU hostMenu, wxMenu* mirrorMenu, MenuRecord& record, size_t begin, size_t end);
    void MirrorEntry(HMENU hostMenu, wxMenu* mirrorMenu, MenuRecord& record, size_t position,
                     EarlierCommands* earlier, int* cursor);
    bool KeepEntry(HMENU hostMenu, MenuRecord& record, size_t position, bool changedBefore,
                   EarlierCommands* earlier);
    wxMenuItem* MirrorSubMenuEntry(HMENU hostSubMenu, wxMenu* mirrorMenu, const wxString& label,
                                   const wxString& path, int* cursor);
    wxMenuItem* MirrorCommand(UINT hostState, int hostId, wxMenu* mirrorMenu,
                              const wxString& label, const wxString& path, int* cursor);
    static void SetEnabled(wxMenuItem* item, UINT hostState);
    wxMenuItem* LabelledItem(const wxMenu* menu, const wxString& text) const;
    wxMenuItem* PathItem(const wxMenu* menu, const wxString& element) const;
    wxMenuItem* ItemWithLabel(const wxMenu* menu, const wxString& label) const;
    const LabelTable* LabelsOf(const wxMenu* menu) const;
    LabelTable::Found FindPath(const wxString& menuPath) const;
    int FreeIdentifier(int pathId, const wxMenuItem* holder);
    void Rekey(wxMenuItem* item, int pathId);
    void Relabel(wxMenuItem* item, const wxString& label);
    wxMenuItem* InsertItem(wxMenu* mirrorMenu, int id, int pathId, const wxString& label,
                           wxMenu* subMenu, int* cursor);
    wxMenuItem* ReplaceBySubmenu(wxMenu* mirrorMenu, wxMenuItem* command, const wxString& label);
    void Detach();

    wxFrame* m_frame;
    // Structural edits are made with the bar detached from the frame; texts and states in place.
    bool m_detached;
    HostMenuSnapshot m_hostBar;
    // Per host bar entry, the top-level mirror menu it was mirrored into, or null.
    std::vector<wxMenu*> m_topLevelMenus;
    MenuTitles m_titles;
    // The bar's menus by position: the bar keeps them in a list.
    std::vector<wxMenu*> m_barMenus;
    // The last title looked up (through m_piece, so that a lookup takes no memory), its menu's
    // position, or kNoTitle, and that menu's labels.
    static const int kNoTitle = -2;
    mutable wxString m_piece;
    mutable wxString m_lastTitle;
    mutable int m_lastTitleMenu;
    mutable const LabelTable* m_lastTitleLabels;
    // The item the last path led to, its identifier and its label, the path's last piece; null
    // after a path that led nowhere and after an item was deleted or re-keyed.
    mutable wxMenuItem* m_lastFound;
    mutable int m_lastFoundId = 0;
    mutable std::wstring m_lastFoundLabel;
    std::unordered_map<const wxMenu*, MenuRecord> m_menus;
    std::unordered_map<int, wxMenuItem*> m_items;
    std::unordered_map<const wxMenuItem*, ItemRecord> m_itemRecords;
    // Per taken identifier, one further up such that every identifier from the one to the other
    // is taken too, while no item gives its identifier up.
    std::unordered_map<int, int> m_skips;
};
