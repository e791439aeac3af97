#include "bindings/MenuPathIndex.h"

#include "menu/MenuLabel.h"

#include <wx/menu.h>

#include <algorithm>
#include <cwchar>
#include <functional>

namespace {

// The white space that wxString::Trim removes.
bool IsTrailingSpace(wchar_t c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A piece of a menu path without its trailing white space (leading white space stays part of
// the label).
std::wstring_view Trimmed(const wchar_t* begin, const wchar_t* end)
{
    while (end != begin && IsTrailingSpace(end[-1]))
        --end;
    return std::wstring_view(begin, static_cast<size_t>(end - begin));
}

bool Equals(const wxString& text, std::wstring_view view)
{
    return text.length() == view.size() &&
           std::wmemcmp(text.wx_str(), view.data(), view.size()) == 0;
}

// A power of two with room for twice the count, so that probes stay short.
size_t TableSize(size_t count)
{
    size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    return size;
}

} // namespace

MenuPathIndex::MenuPathIndex(wxMenuBar* bar)
    : m_bar(bar), m_lastTitleMenu(wxNOT_FOUND)
{
    if (!bar)
        return;
    for (size_t n = 0; n < bar->GetMenuCount(); ++n) {
        m_titles.Add(bar->GetMenuLabel(n), static_cast<int>(n));
        m_menus.push_back(bar->GetMenu(n));
        AddMenu(m_menus.back());
    }
    AddEntries();
}

// Each item, then its submenu's items.
void MenuPathIndex::AddMenu(wxMenu* menu)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        const wxString text = item->GetItemLabel();
        const size_t start = m_labels.size();
        m_labels.resize(start + text.length());
        const size_t length = MenuLabel::Write(text.wx_str(), text.length(), &m_labels[start]);
        m_labels.resize(start + length);
        m_entries.push_back({menu, item, item->GetId(), item->IsSeparator(), start, length});
        if (wxMenu* submenu = item->GetSubMenu())
            AddMenu(submenu);
    }
}

// The first entry of each key goes into the tables. A separator's label is empty, but no path
// leads to it, as no menu walk visits it.
void MenuPathIndex::AddEntries()
{
    m_byLabel.assign(TableSize(m_entries.size()), -1);
    m_byId.assign(m_byLabel.size(), -1);
    for (size_t n = 0; n < m_entries.size(); ++n) {
        const Entry& entry = m_entries[n];
        const int id = entry.id;
        const size_t idSlot =
            Probe(m_byId, IdHash(id), [id](const Entry& other) { return other.id == id; });
        if (m_byId[idSlot] < 0)
            m_byId[idSlot] = static_cast<int>(n);
        else
            m_sharedIds.insert(id);
        if (entry.separator)
            continue;
        const std::wstring_view label = LabelOf(entry);
        const size_t labelSlot =
            Probe(m_byLabel, LabelHash(entry.menu, label), [&](const Entry& other) {
                return other.menu == entry.menu && LabelOf(other) == label;
            });
        if (m_byLabel[labelSlot] < 0)
            m_byLabel[labelSlot] = static_cast<int>(n);
    }
}

template <typename Same>
size_t MenuPathIndex::Probe(const std::vector<int>& table, size_t hash, Same same) const
{
    const size_t mask = table.size() - 1;
    size_t slot = hash & mask;
    while (table[slot] >= 0 && !same(m_entries[static_cast<size_t>(table[slot])]))
        slot = (slot + 1) & mask;
    return slot;
}

size_t MenuPathIndex::LabelHash(const wxMenu* menu, std::wstring_view label)
{
    return std::hash<std::wstring_view>()(label) ^ (std::hash<const void*>()(menu) * 31);
}

size_t MenuPathIndex::IdHash(int id)
{
    return static_cast<size_t>(static_cast<unsigned>(id)) * 0x9E3779B97F4A7C15ull >> 16;
}

std::wstring_view MenuPathIndex::LabelOf(const Entry& entry) const
{
    return std::wstring_view(m_labels).substr(entry.labelStart, entry.labelLength);
}

// A title matches as MenuTitles finds a path's first element; the first menu that matches
// wins.
int MenuPathIndex::FindMenu(std::wstring_view title) const
{
    if (m_lastTitleMenu != wxNOT_FOUND && Equals(m_lastTitle, title))
        return m_lastTitleMenu;
    const wxString text(title.data(), title.size());
    auto known = m_titleLookups.find(text);
    if (known == m_titleLookups.end())
        known = m_titleLookups.emplace(text, m_titles.FindPathElement(text)).first;
    m_lastTitle = text;
    m_lastTitleMenu = known->second;
    return known->second;
}

const MenuPathIndex::Entry* MenuPathIndex::FindLabelled(const wxMenu* menu,
                                                        std::wstring_view label) const
{
    if (m_byLabel.empty())
        return nullptr;
    const int n = m_byLabel[Probe(m_byLabel, LabelHash(menu, label), [&](const Entry& entry) {
        return entry.menu == menu && LabelOf(entry) == label;
    })];
    return n < 0 ? nullptr : &m_entries[static_cast<size_t>(n)];
}

// The pieces are the text between the "/": one more than there are "/", empty ones included.
wxMenuItem* MenuPathIndex::FindByPath(const wxString& menuPath) const
{
    if (menuPath.empty() || !m_bar)
        return nullptr;
    const wchar_t* piece = menuPath.wx_str();
    const wchar_t* const end = piece + menuPath.length();
    const wchar_t* slash = std::find(piece, end, '/');
    // A top-level menu alone is no command.
    if (slash == end)
        return nullptr;
    const int top = FindMenu(Trimmed(piece, slash));
    if (top == wxNOT_FOUND)
        return nullptr;
    const wxMenu* menu = m_menus[static_cast<size_t>(top)];
    wxMenuItem* matched = nullptr;
    while (slash != end) {
        piece = slash + 1;
        slash = std::find(piece, end, '/');
        const Entry* entry = menu ? FindLabelled(menu, Trimmed(piece, slash)) : nullptr;
        if (!entry)
            return nullptr;
        matched = entry->item;
        menu = matched->GetSubMenu();
    }
    return matched;
}

int MenuPathIndex::FindIdByPath(const wxString& menuPath) const
{
    const wxMenuItem* item = FindByPath(menuPath);
    return item ? item->GetId() : -1;
}

// Which of several items with one id the bar gives differs between toolkits (wxGTK looks at a
// menu's own items before its submenus', the others search depth first): the bar decides.
wxMenuItem* MenuPathIndex::FindById(int id) const
{
    if (m_sharedIds.count(id) != 0)
        return m_bar->FindItem(id);
    const Entry* entry = FindEntryById(id);
    return entry ? entry->item : nullptr;
}

const MenuPathIndex::Entry* MenuPathIndex::FindEntryById(int id) const
{
    if (m_byId.empty())
        return nullptr;
    const int n =
        m_byId[Probe(m_byId, IdHash(id), [id](const Entry& entry) { return entry.id == id; })];
    return n < 0 ? nullptr : &m_entries[static_cast<size_t>(n)];
}

bool MenuPathIndex::HasLabel(const wxMenuItem* item, std::wstring_view label) const
{
    const Entry* entry = FindEntryById(item->GetId());
    if (entry && entry->item == item)
        return LabelOf(*entry) == label;
    return Equals(MenuLabel::OfItem(item), label);
}
