// The items of one mirror menu by label, in one table of slots and one buffer of labels, so
// that finding a label reads a few neighbouring slots and the label beside them instead of
// nodes scattered over the heap: the reader of the user command file looks up one label per
// path piece, for thousands of paths.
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
    struct Slot {
        size_t hash;
        uint32_t start;    // in m_labels
        uint32_t length;
        Found found;       // a null item: a free slot
    };

    size_t SlotOf(std::wstring_view label, size_t hash) const;
    void Grow();

    std::vector<Slot> m_slots;
    std::wstring m_labels;
    size_t m_count = 0;
};
