#include "menu/LabelTable.h"

#include <functional>

LabelTable::Found LabelTable::Find(std::wstring_view label) const
{
    if (m_next < m_entries.size() && Holds(m_entries[m_next], label))
        return m_entries[m_next++].found;
    if (m_slots.empty())
        return {nullptr, nullptr, 0};
    const Slot& slot = m_slots[SlotOf(label, Hash(label))];
    if (slot.entry == 0)
        return {nullptr, nullptr, 0};
    m_next = slot.entry;
    return m_entries[slot.entry - 1].found;
}

void LabelTable::Add(std::wstring_view label, const Found& item)
{
    // At most half the slots taken, so that probes stay short.
    if (2 * (m_entries.size() + 1) > m_slots.size())
        Grow();
    const uint32_t hash = Hash(label);
    Slot& slot = m_slots[SlotOf(label, hash)];
    if (slot.entry != 0)
        return;
    m_entries.push_back(
        {static_cast<uint32_t>(m_labels.size()), static_cast<uint32_t>(label.size()), item});
    slot = {hash, static_cast<uint32_t>(m_entries.size())};
    m_labels.append(label);
}

void LabelTable::Replace(std::wstring_view label, const Found& item)
{
    if (m_slots.empty())
        return;
    const Slot& slot = m_slots[SlotOf(label, Hash(label))];
    if (slot.entry != 0)
        m_entries[slot.entry - 1].found = item;
}

uint32_t LabelTable::Hash(std::wstring_view label)
{
    return static_cast<uint32_t>(std::hash<std::wstring_view>()(label));
}

bool LabelTable::Holds(const Entry& entry, std::wstring_view label) const
{
    return entry.length == label.size() &&
           std::wstring_view(m_labels).substr(entry.start, entry.length) == label;
}

// The slot that holds the label, or the free one where it would go.
size_t LabelTable::SlotOf(std::wstring_view label, uint32_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t n = hash & mask;; n = (n + 1) & mask) {
        const Slot& slot = m_slots[n];
        if (slot.entry == 0 || (slot.hash == hash && Holds(m_entries[slot.entry - 1], label)))
            return n;
    }
}

void LabelTable::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? 16 : 2 * old.size(), Slot{0, 0});
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.entry == 0)
            continue;
        size_t n = slot.hash & mask;
        while (m_slots[n].entry != 0)
            n = (n + 1) & mask;
        m_slots[n] = slot;
    }
}
