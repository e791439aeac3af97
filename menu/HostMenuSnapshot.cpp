#include "menu/HostMenuSnapshot.h"

#include <string.h>

#include <algorithm>
#include <iterator>

namespace {

const UINT kEverything = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;

// Texts as long as this are compared without taking memory.
const size_t kStackText = 256;

}  // namespace

HostMenuSnapshot::HostMenuSnapshot()
    : m_read(false),
      m_menu(nullptr),
      m_count(-1)
{
}

void HostMenuSnapshot::Read(HMENU menu)
{
    m_read = true;
    m_menu = menu;
    m_count = GetMenuItemCount(menu);
    m_entries.clear();
    for (int position = 0; position < m_count; ++position)
        m_entries.push_back(ReadEntry(menu, static_cast<UINT>(position)));
}

HostMenuSnapshot::Span HostMenuSnapshot::Update(HMENU menu)
{
    const int count = GetMenuItemCount(menu);
    const size_t oldSize = m_entries.size();
    const size_t newSize = count > 0 ? static_cast<size_t>(count) : 0;
    const size_t common = std::min(oldSize, newSize);
    size_t begin = 0;
    while (begin < common && EntryMatches(menu, static_cast<UINT>(begin), m_entries[begin]))
        ++begin;
    size_t tail = 0;
    while (begin + tail < common &&
           EntryMatches(menu, static_cast<UINT>(newSize - 1 - tail), m_entries[oldSize - 1 - tail]))
        ++tail;
    m_count = count;
    const Span span = {begin, oldSize - tail, newSize - tail};
    std::vector<Entry> read;
    for (size_t position = span.begin; position < span.newEnd; ++position)
        read.push_back(ReadEntry(menu, static_cast<UINT>(position)));
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(span.begin),
                    m_entries.begin() + static_cast<std::ptrdiff_t>(span.oldEnd));
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(span.begin),
                     std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return span;
}

// The first call learns the length, the second fills a buffer one byte longer.
HostMenuSnapshot::Entry HostMenuSnapshot::ReadEntry(HMENU menu, UINT position)
{
    Entry entry = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = kEverything;
    if (!GetMenuItemInfoA(menu, position, TRUE, &info))
        return entry;
    entry = {info.fType, info.fState, info.wID, info.hSubMenu, std::string()};
    if (info.cch == 0)
        return entry;
    std::vector<char> buffer(info.cch + 1, '\0');
    info.fMask = MIIM_STRING;
    info.dwTypeData = buffer.data();
    info.cch = static_cast<UINT>(buffer.size());
    if (GetMenuItemInfoA(menu, position, TRUE, &info))
        entry.text.assign(buffer.data(), strnlen(buffer.data(), buffer.size() - 1));
    return entry;
}

bool HostMenuSnapshot::Matches(HMENU menu) const
{
    if (!m_read || menu != m_menu || GetMenuItemCount(menu) != m_count)
        return false;
    for (size_t position = 0; position < m_entries.size(); ++position) {
        if (!EntryMatches(menu, static_cast<UINT>(position), m_entries[position]))
            return false;
    }
    return true;
}

// A buffer two bytes longer than the text read before: a longer text fills one byte more than
// that text, so the length alone tells it apart.
bool HostMenuSnapshot::EntryMatches(HMENU menu, UINT position, const Entry& entry)
{
    char stackBuffer[kStackText];
    std::string heapBuffer;
    const size_t size = entry.text.size() + 2;
    if (size > kStackText)
        heapBuffer.resize(size);
    char* buffer = size > kStackText ? &heapBuffer[0] : stackBuffer;
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = kEverything;
    info.dwTypeData = buffer;
    info.cch = static_cast<UINT>(size);
    if (!GetMenuItemInfoA(menu, position, TRUE, &info))
        return false;
    return info.fType == entry.type && info.fState == entry.state && info.wID == entry.id &&
           info.hSubMenu == entry.subMenu && info.cch == entry.text.size() &&
           memcmp(buffer, entry.text.data(), entry.text.size()) == 0;
}
