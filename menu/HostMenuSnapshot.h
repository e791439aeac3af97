// What one refresh read of one host menu: every entry's type, state, identifier, submenu and
// raw text. Telling whether the menu still shows exactly that costs one read of each entry and
// no memory, so a refresh of an unchanged host does no more work than reading it.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

class HostMenuSnapshot {
public:
    struct Entry {
        UINT type;
        UINT state;
        UINT id;
        HMENU subMenu;
        // The host's bytes, "&" mnemonics and the accelerator after a TAB included; empty when
        // the entry has no text or it cannot be read.
        std::string text;
    };

    HostMenuSnapshot();

    void Read(HMENU menu);
    // False also before the first Read, and for another menu handle than the one read.
    bool Matches(HMENU menu) const;

    // GetMenuItemCount as it was read: -1 for a handle that is no menu.
    int Count() const { return m_count; }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    static bool EntryMatches(HMENU menu, UINT position, const Entry& entry);

    bool m_read;
    HMENU m_menu;
    int m_count;
    std::vector<Entry> m_entries;
};
