#include "menu/LabelTable.h"

#include <functional>

LabelTable::Found LabelTable::Find(std::wstring_view label) const
{
    if (m_slots.empty())
        return {nullptr, nullptr, 0};
    return m_slots[SlotOf(label, std::hash<std::wstring_view>()(label))].found;
}

void LabelTable::Add(std::wstring_view label, const Found& item)
{
    // At most half the slots taken, so that probes stay short.
    if (2 * (m_count + 1) > m_slots.size())
        Grow();
    const size_t hash = std::hash<std::wstring_view>()(label);
    Slot& slot = m_slots[SlotOf(label, hash)];
    if (slot.found.item)
        return;
    slot = {hash, static_cast<uint32_t>(m_labels.size()), static_cast<uint32_t>(label.size()), item};
    m_labels.append(label);
    ++m_count;
}

void LabelTable::Replace(std::wstring_view label, const Found& item)
{
    if (m_slots.empty())
        return;
    Slot& slot = m_slots[SlotOf(label, std::hash<std::wstring_view>()(label))];
    if (slot.found.item)
        slot.found = item;
}

// The slot that holds the label, or the free one where it would go.
size_t LabelTable::SlotOf(std::wstring_view label, size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t n = hash & mask;; n = (n + 1) & mask) {
        const Slot& slot = m_slots[n];
        if (!slot.found.item || (slot.hash == hash && slot.length == label.size() &&
                           std::wstring_view(m_labels).substr(slot.start, slot.length) == label))
            return n;
    }
}

void LabelTable::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? 16 : 2 * old.size(), Slot{0, 0, 0, {nullptr, nullptr, 0}});
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.found.item)
            continue;
        size_t n = slot.hash & mask;
        while (m_slots[n].found.item)
            n = (n + 1) & mask;
        m_slots[n] = slot;
    }
}
