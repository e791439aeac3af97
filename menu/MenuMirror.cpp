#include "menu/MenuMirror.h"

#include <stdint.h>

#include <algorithm>

#include <wx/frame.h>
#include <wx/tokenzr.h>

#include "host/ExtensionState.h"
#include "host/HostCodePage.h"
#include "menu/HostMenuReader.h"

namespace {

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

bool IsSign(wxUniChar c)
{
    return c == '+' || c == '-';
}

// An optional sign followed by nothing but digits.
bool IsNumberWord(const wxString& word)
{
    if (word.empty())
        return false;
    for (size_t i = IsSign(word[0]) ? 1 : 0; i < word.length(); ++i) {
        if (!IsDigit(word[i]))
            return false;
    }
    return true;
}

// Numbered entries, such as the recent files ("&1 " and a file name), are not mirrored. A text
// that starts with a digit is left to the number rule instead, so that "10 Items" keeps "Items".
bool IsNumberedEntry(const wxString& text)
{
    return text.length() >= 3 && text[2] == ' ' && (IsDigit(text[1]) || IsSign(text[1])) &&
           !IsDigit(text[0]);
}

// Host texts whose tail changes with the document (the undo step's name, the selection's
// count) are mirrored under their stable head. Each row sees the label the rows above left.
struct StableHead {
    const wchar_t* prefix;
    const wchar_t* head;
};
const StableHead kStableHeads[] = {
    {L"Undo", L"Undo"},
    {L"Redo", L"Redo"},
    {L"Component (", L"Component"},
    {L"Group (", L"Group"},
};

// "/" separates menu path elements, so no label may hold one; a page key named in brackets
// is a hint beside the command's name, not part of it.
const wchar_t* const kReplacedBySpace[] = {L"/", L"[Page Up]", L"[Page Down]"};

void KeepStableHead(wxString* label)
{
    for (const StableHead& row : kStableHeads) {
        if (label->StartsWith(row.prefix))
            *label = row.head;
    }
}

}  // namespace

MenuMirror::MenuMirror(wxFrame* frame)
    : m_mirrorMenuBar(nullptr),
      m_hostCommandIds(100),
      m_frame(frame)
{
}

// Attached, the bar belongs to the frame, which deletes it with itself.
MenuMirror::~MenuMirror()
{
    if (m_mirrorMenuBar && !m_mirrorMenuBar->IsAttached())
        delete m_mirrorMenuBar;
}

bool MenuMirror::NormaliseMenuLabel(const wxString& hostText, wxString* label)
{
    wxString text = hostText;
    text.Trim(true);
    if (IsNumberedEntry(text))
        return false;
    const wxString firstWord = text.BeforeFirst(' ');
    if (firstWord.empty() || IsNumberWord(firstWord))
        text = text.Find(' ') == wxNOT_FOUND ? wxString() : text.AfterFirst(' ').BeforeFirst(' ');
    KeepStableHead(&text);
    for (const wchar_t* replaced : kReplacedBySpace)
        text.Replace(replaced, wxS(" "));
    text.Trim(true);
    *label = text;
    // The toolkit refuses an item without a label, and an empty label could never be found again.
    return !text.empty();
}

int MenuMirror::MenuPathId(const wxString& path)
{
    wxString text = path.BeforeFirst('\t');
    text.Replace(wxS("&"), wxEmptyString);
    const std::string bytes = HostCodePage::ToBytes(text);
    // Unsigned arithmetic wraps as the host's 32-bit signed sum does, without overflow.
    uint32_t sum = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int32_t c = static_cast<signed char>(bytes[i]);
        sum += static_cast<uint32_t>(i + 1) * static_cast<uint32_t>(c);
    }
    const int32_t value = static_cast<int32_t>(sum);
    return value < 0 ? static_cast<int32_t>(0u - sum) : value;
}

// The key is stripped as item labels are, so that every label can be found again, also one
// holding "&&" or a trailing "(&X)".
wxString MenuMirror::LabelKey(const wxString& label)
{
    return wxMenuItem::GetLabelText(label);
}

wxMenuItem* MenuMirror::FindItemByLabel(wxMenu* menu, const wxString& label)
{
    if (!menu || label.empty())
        return nullptr;
    const wxString key = LabelKey(label);
    const wxMenuItemList& items = menu->GetMenuItems();
    for (wxMenuItemList::const_iterator i = items.begin(); i != items.end(); ++i) {
        if ((*i)->GetItemLabelText() == key)
            return *i;
    }
    return nullptr;
}

int MenuMirror::FindItemIdByLabel(wxMenu* menu, const wxString& label)
{
    const wxMenuItem* item = FindItemByLabel(menu, label);
    return item ? item->GetId() : -1;
}

wxMenuItem* MenuMirror::FindItemById(wxMenu* menu, int id, wxMenu** parentOut)
{
    if (parentOut)
        *parentOut = nullptr;
    if (!menu || id < 1)
        return nullptr;
    const wxMenuItemList& items = menu->GetMenuItems();
    for (wxMenuItemList::const_iterator i = items.begin(); i != items.end(); ++i) {
        if ((*i)->GetId() == id) {
            if (parentOut)
                *parentOut = menu;
            return *i;
        }
    }
    return nullptr;
}

wxString MenuMirror::ItemText(const wxMenuItem* item) const
{
    const auto text = m_itemTexts.find(item);
    return text == m_itemTexts.end() ? wxString() : text->second;
}

int MenuMirror::RefreshMenuMirror()
{
    // The bar is edited while detached from the frame.
    m_frame->SetMenuBar(nullptr);
    if (!m_mirrorMenuBar)
        m_mirrorMenuBar = new wxMenuBar;
    HMENU hostBar = GetMenu(g_extensionState.hostWindow);
    const int count = GetMenuItemCount(hostBar);
    for (int position = 0; position < count; ++position)
        MirrorTopLevel(hostBar, position);
    m_frame->SetMenuBar(m_mirrorMenuBar);
    return count;
}

void MenuMirror::MirrorTopLevel(HMENU hostBar, int position)
{
    HMENU hostMenu = GetSubMenu(hostBar, position);
    if (!hostMenu)
        return;
    char buffer[256] = {};
    GetMenuStringA(hostBar, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    const wxString title = HostCodePage::ToText(buffer);
    // The toolkit refuses a menu without a title.
    if (title.empty())
        return;
    const int index = m_mirrorMenuBar->FindMenu(title);
    wxMenu* menu = nullptr;
    if (index == wxNOT_FOUND) {
        menu = new wxMenu(wxEmptyString, 0);
        m_mirrorMenuBar->Append(menu, title);
    } else {
        menu = m_mirrorMenuBar->GetMenu(index);
    }
    MirrorMenu(hostMenu, menu, title);
}

int MenuMirror::MirrorMenu(HMENU hostMenu, wxMenu* mirrorMenu, const wxString& parentPath)
{
    const int count = GetMenuItemCount(hostMenu);
    // Where the next new item goes: the host position, counted among mirrored entries.
    int cursor = 0;
    for (int position = 0; position < count; ++position) {
        const wxString text = HostMenuReader::ItemText(hostMenu, static_cast<UINT>(position), TRUE);
        if (text.empty())
            continue;
        const int hostId = static_cast<int>(GetMenuItemID(hostMenu, position));
        wxString label;
        if (!NormaliseMenuLabel(text, &label))
            continue;
        const wxString path = parentPath + wxS("/") + label;
        if (hostId < 1)
            MirrorSubMenuEntry(hostMenu, position, mirrorMenu, label, path, &cursor);
        else
            MirrorCommand(hostMenu, hostId, mirrorMenu, label, path, &cursor);
        ++cursor;
    }
    return count;
}

// A submenu entry found by label is reused whatever its identifier: the label is what the
// entry was mirrored under.
void MenuMirror::MirrorSubMenuEntry(HMENU hostMenu, int position, wxMenu* mirrorMenu,
                                    const wxString& label, const wxString& path, int* cursor)
{
    HMENU hostSubMenu = GetSubMenu(hostMenu, position);
    if (!hostSubMenu)
        return;
    wxMenu* subMenu = nullptr;
    const wxMenuItem* labelled = FindItemByLabel(mirrorMenu, label);
    if (labelled) {
        // A command item of that label has no submenu to bring up to date.
        subMenu = labelled->GetSubMenu();
    } else {
        subMenu = new wxMenu(wxEmptyString, 0);
        InsertItem(mirrorMenu, MenuPathId(path), label, subMenu, cursor);
    }
    if (subMenu)
        MirrorMenu(hostSubMenu, subMenu, path);
}

void MenuMirror::MirrorCommand(HMENU hostMenu, int hostId, wxMenu* mirrorMenu,
                               const wxString& label, const wxString& path, int* cursor)
{
    const int id = MenuPathId(path);
    wxMenuItem* item = FindItemById(mirrorMenu, id, nullptr);
    // An item in place under its identifier with the host's text needs no search by label,
    // which is what every refresh finds for nearly every entry.
    const bool inPlace = item && ItemText(item) == label;
    wxMenuItem* labelled = inPlace ? nullptr : FindItemByLabel(mirrorMenu, label);
    if (!item && !labelled) {
        item = InsertItem(mirrorMenu, id, label, nullptr, cursor);
    } else if (!item) {
        // The same label under another identifier: re-key it, its text stays.
        m_hostCommandIds.erase(labelled->GetId());
        labelled->SetId(id);
        item = labelled;
    } else if (!inPlace) {
        item->SetItemLabel(label);
        m_itemTexts[item] = label;
        if (labelled && labelled != item) {
            if (labelled->GetId() != id)
                m_hostCommandIds.erase(labelled->GetId());
            DeleteItem(mirrorMenu, labelled);
        }
    }
    m_hostCommandIds[id] = hostId;
    // Any state flag, checked included, means the command cannot simply be sent.
    item->Enable(GetMenuState(hostMenu, static_cast<UINT>(hostId), MF_BYCOMMAND) == 0);
}

wxMenuItem* MenuMirror::InsertItem(wxMenu* mirrorMenu, int id, const wxString& label,
                                   wxMenu* subMenu, int* cursor)
{
    const int position = std::min(*cursor, static_cast<int>(mirrorMenu->GetMenuItemCount()));
    // The toolkit asserts on identifiers from 0x7FFF up, which longer menu paths give, when an
    // item is made, but not when its identifier changes.
    wxMenuItem* item = new wxMenuItem(mirrorMenu, 0, label, wxEmptyString, wxITEM_NORMAL, subMenu);
    item->SetId(id);
    mirrorMenu->Insert(static_cast<size_t>(position), item);
    m_itemTexts[item] = label;
    *cursor = position;
    return item;
}

void MenuMirror::DeleteItem(wxMenu* mirrorMenu, wxMenuItem* item)
{
    ForgetItem(item);
    mirrorMenu->Delete(item);
}

void MenuMirror::ForgetItem(wxMenuItem* item)
{
    m_itemTexts.erase(item);
    wxMenu* subMenu = item->GetSubMenu();
    if (!subMenu)
        return;
    const wxMenuItemList& items = subMenu->GetMenuItems();
    for (wxMenuItemList::const_iterator i = items.begin(); i != items.end(); ++i)
        ForgetItem(*i);
}

int MenuMirror::LookupMenuId(const wxString& path)
{
    RefreshMenuMirror();
    // Default mode with a non-blank delimiter: "a//b" gives an empty middle token, which
    // matches nothing, and a trailing "/" gives no token.
    wxStringTokenizer tokens(path, wxS("/"));
    const int index = m_mirrorMenuBar->FindMenu(tokens.GetNextToken());
    if (index == wxNOT_FOUND)
        return 0;
    wxMenu* menu = m_mirrorMenuBar->GetMenu(index);
    int result = 0;
    while (tokens.HasMoreTokens()) {
        const wxMenuItem* item = FindItemByLabel(menu, tokens.GetNextToken());
        if (!item)
            return 0;
        result = item->GetId();
        // Tokens after a command are ignored.
        if (!item->GetSubMenu())
            break;
        menu = item->GetSubMenu();
    }
    return result;
}
