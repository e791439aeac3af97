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

    // The entries an update read anew: [begin, newEnd) of the entries now, which took the place
    // of [begin, oldEnd) of those before. Everything else is as it was, shifted by the
    // difference.
    struct Span {
        size_t begin;
        size_t oldEnd;
        size_t newEnd;
        bool Empty() const { return begin == oldEnd && begin == newEnd; }
    };

    HostMenuSnapshot();

    void Read(HMENU menu);
    // Brings a snapshot of this very menu up to date, reading only the entries that differ
    // from the first and the last that still match: one entry inserted, removed or changed is
    // one span, however long the menu.
    Span Update(HMENU menu);
    // False also before the first Read, and for another menu handle than the one read.
    bool Matches(HMENU menu) const;
    bool IsOf(HMENU menu) const { return m_read && menu == m_menu; }

    // GetMenuItemCount as it was read: -1 for a handle that is no menu.
    int Count() const { return m_count; }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    static Entry ReadEntry(HMENU menu, UINT position);
    static bool EntryMatches(HMENU menu, UINT position, const Entry& entry);

    bool m_read;
    HMENU m_menu;
    int m_count;
    std::vector<Entry> m_entries;
};
