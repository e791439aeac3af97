// The items of one mirror menu by label, in one table of slots, one array of entries and one
// buffer of labels, so that finding a label reads a few neighbouring bytes instead of nodes
// scattered over the heap: the reader of the user command file looks up one label per path
// piece, for thousands of paths. The entries and labels lie in the order they were added, which
// is the menu's, and the order in which a file written from the menus names them: a lookup
// tries the entry after the one last found before it hashes, and so reads along the arrays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class wxMenu;
class wxMenuItem;

class LabelTable {
public:
    // The item's submenu and identifier are kept beside it, so that a lookup reads no item.
    struct Found {
        wxMenuItem* item;
        wxMenu* subMenu;   // the item's submenu, or null
        int id;
    };

    // {null, null, 0} when no item has the label.
    Found Find(std::wstring_view label) const;
    // A label added before keeps its item.
    void Add(std::wstring_view label, const Found& item);
    // The label's item gives way to another (a command that became a submenu entry), or takes
    // another identifier.
    void Replace(std::wstring_view label, const Found& item);

private:
    struct Entry {
        uint32_t start;    // in m_labels
        uint32_t length;
        Found found;
    };
    struct Slot {
        uint32_t hash;
        uint32_t entry;    // the entry's position + 1; 0: a free slot
    };

    static uint32_t Hash(std::wstring_view label);
    bool Holds(const Entry& entry, std::wstring_view label) const;
    size_t SlotOf(std::wstring_view label, uint32_t hash) const;
    void Grow();

    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;
    std::wstring m_labels;
    // The position after the entry last found.
    mutable size_t m_next = 0;
};
