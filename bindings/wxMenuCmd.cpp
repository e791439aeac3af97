#include "bindings/wxMenuCmd.h"

#include "bindings/MenuPathIndex.h"

#include <wx/log.h>
#include <wx/menu.h>

#include <memory>
#include <string_view>

wxMenuBar* wxMenuCmd::s_commandMenuBar = nullptr;
const MenuItemLookup* wxMenuCmd::s_commandIndex = nullptr;

namespace {

// The index kept for the bar, or the reader's while it resolves paths in the bar; otherwise one
// made for this lookup.
class IndexInUse {
public:
    IndexInUse()
    {
        const MenuItemLookup* shared = wxMenuCmd::s_commandIndex;
        if (!shared || shared->GetBar() != wxMenuCmd::s_commandMenuBar)
            m_own.reset(new MenuPathIndex(wxMenuCmd::s_commandMenuBar));
    }
    const MenuItemLookup* operator->() const
    {
        return m_own ? m_own.get() : wxMenuCmd::s_commandIndex;
    }

private:
    std::unique_ptr<MenuPathIndex> m_own;
};

// The text after the last "/" (the whole path when it has none) without trailing white space,
// as wxString::Trim removes it.
std::wstring_view LastPiece(const wxString& menuPath)
{
    const wchar_t* const begin = menuPath.wx_str();
    const wchar_t* end = begin + menuPath.length();
    const wchar_t* start = end;
    while (start != begin && start[-1] != '/')
        --start;
    while (end != start && (end[-1] == ' ' || (end[-1] >= '\t' && end[-1] <= '\r')))
        --end;
    return std::wstring_view(start, static_cast<size_t>(end - start));
}

} // namespace

wxMenuCmd::wxMenuCmd(wxMenuItem* item, const wxString& name, const wxString& description)
    : m_menuItem(item)
{
    m_name = name;
    m_description = description;
    if (item)
        m_id = item->GetId();
}

// The id is the item's, known already: reading it from the item would be one more look at an
// item of the toolkit's, for every command of a file.
wxMenuCmd::wxMenuCmd(wxMenuItem* item, int id)
    : m_menuItem(item)
{
    m_id = id;
}

void wxMenuCmd::CopyFrom(const wxCmd& other)
{
    if (const wxMenuCmd* menuCmd = dynamic_cast<const wxMenuCmd*>(&other))
        m_menuItem = menuCmd->m_menuItem;
    wxCmd::CopyFrom(other);
}

wxCmd* wxMenuCmd::Duplicate() const
{
    wxMenuCmd* copy = new wxMenuCmd(nullptr);
    copy->CopyFrom(*this);
    return copy;
}

wxCmd* wxMenuCmd::CreateNew(const wxString& menuPath, int id)
{
    if (!s_commandMenuBar)
        return nullptr;
    const std::wstring_view last = LastPiece(menuPath);
    const IndexInUse index;
    int itemId = id;
    wxMenuItem* item = index->FindById(id);
    // An id that names no item, or another one, does not decide: the path is what the user
    // bound.
    if (!item || !index->HasLabel(item, last)) {
        itemId = index->FindIdByPath(menuPath);
        item = itemId != -1 ? index->FindById(itemId) : nullptr;
    }
    if (!item) {
        wxLogDebug("CreateNew() not created[%d][%s]", id, wxString(last.data(), last.size()));
        return nullptr;
    }
    return new wxMenuCmd(item, itemId);
}

int wxMenuCmd::FindIdByMenuPath(const wxString& menuPath)
{
    if (!s_commandMenuBar)
        return -1;
    return IndexInUse()->FindIdByPath(menuPath);
}
