#include "menu/MenuMirror.h"

#include <limits.h>
#include <stdint.h>

#include <algorithm>

#include <wx/frame.h>
#include <wx/tokenzr.h>

#include "host/ExtensionState.h"
#include "host/HostCodePage.h"
#include "menu/HostMenuReader.h"
#include "menu/MenuLabel.h"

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

// The toolkit refuses an item without a text: a label that is nothing but an accelerator text
// keeps it.
wxString ToolkitText(const wxString& label)
{
    const wxString text = MenuLabel::WithoutAccelerator(label);
    return text.empty() ? label : text;
}

// Identifiers are probed upwards and never 0 or negative.
int NextIdentifier(int id)
{
    return id < 1 || id == INT_MAX ? 1 : id + 1;
}

}  // namespace

MenuMirror::MenuMirror(wxFrame* frame)
    : m_mirrorMenuBar(nullptr),
      m_hostCommandIds(100),
      m_frame(frame),
      m_detached(false),
      m_lastTitleMenu(kNoTitle),
      m_lastTitleLabels(nullptr),
      m_lastFound(nullptr)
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

int MenuMirror::FindItemIdByLabel(wxMenu* menu, const wxString& label)
{
    if (!menu || label.empty())
        return -1;
    const wxString key = MenuLabel::Of(label);
    const wxMenuItemList& items = menu->GetMenuItems();
    for (wxMenuItemList::const_iterator i = items.begin(); i != items.end(); ++i) {
        if (MenuLabel::OfItem(*i) == key)
            return (*i)->GetId();
    }
    return -1;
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

wxMenuItem* MenuMirror::FindMirrorItem(int id, wxMenu** parentOut) const
{
    if (parentOut)
        *parentOut = nullptr;
    const auto item = m_items.find(id);
    if (item == m_items.end())
        return nullptr;
    if (parentOut)
        *parentOut = m_itemRecords.at(item->second).parent;
    return item->second;
}

wxString MenuMirror::ItemText(const wxMenuItem* item) const
{
    const auto record = m_itemRecords.find(item);
    return record == m_itemRecords.end() ? wxString() : record->second.text;
}

void MenuMirror::ForgetHostMenus()
{
    m_hostBar = HostMenuSnapshot();
    for (auto& menu : m_menus)
        menu.second.host = HostMenuSnapshot();
}

int MenuMirror::RefreshMenuMirror()
{
    HMENU hostBar = GetMenu(g_extensionState.hostWindow);
    if (m_mirrorMenuBar && m_frame->GetMenuBar() == m_mirrorMenuBar && HostBarUnchanged(hostBar))
        return m_hostBar.Count();
    if (!m_mirrorMenuBar)
        m_mirrorMenuBar = new wxMenuBar;
    m_hostBar.Read(hostBar);
    m_topLevelMenus.assign(m_hostBar.Entries().size(), nullptr);
    for (size_t position = 0; position < m_topLevelMenus.size(); ++position)
        MirrorTopLevel(position);
    if (m_frame->GetMenuBar() != m_mirrorMenuBar)
        m_frame->SetMenuBar(m_mirrorMenuBar);
    m_detached = false;
    return m_hostBar.Count();
}

bool MenuMirror::HostBarUnchanged(HMENU hostBar) const
{
    if (!m_hostBar.Matches(hostBar))
        return false;
    for (size_t position = 0; position < m_topLevelMenus.size(); ++position) {
        const wxMenu* menu = m_topLevelMenus[position];
        if (menu && !SubtreeUnchanged(m_hostBar.Entries()[position].subMenu, menu))
            return false;
    }
    return true;
}

// A mirror menu that two host menus are mirrored into (two submenus of one label) was last
// brought up to date with the other one, so it always counts as changed.
bool MenuMirror::SubtreeUnchanged(HMENU hostMenu, const wxMenu* mirrorMenu) const
{
    const auto record = m_menus.find(mirrorMenu);
    if (record == m_menus.end() || !record->second.host.Matches(hostMenu))
        return false;
    const std::vector<HostMenuSnapshot::Entry>& entries = record->second.host.Entries();
    for (size_t position = 0; position < entries.size(); ++position) {
        const wxMenu* child = record->second.entries[position].child;
        if (child && !SubtreeUnchanged(entries[position].subMenu, child))
            return false;
    }
    return true;
}

void MenuMirror::MirrorTopLevel(size_t position)
{
    const HostMenuSnapshot::Entry& entry = m_hostBar.Entries()[position];
    if (!entry.subMenu)
        return;
    // As much of the title as a 256-byte buffer of GetMenuStringA holds.
    const wxString title = HostCodePage::ToText(entry.text.substr(0, 255).c_str());
    // The toolkit refuses a menu without a title.
    if (title.empty())
        return;
    const int index = m_titles.Find(title);
    wxMenu* menu = nullptr;
    if (index == wxNOT_FOUND) {
        menu = new wxMenu(wxEmptyString, 0);
        AppendTopLevel(menu, title);
    } else {
        menu = m_barMenus[static_cast<size_t>(index)];
    }
    m_topLevelMenus[position] = menu;
    MirrorMenu(entry.subMenu, menu, title);
}

void MenuMirror::AppendTopLevel(wxMenu* menu, const wxString& title)
{
    Detach();
    m_mirrorMenuBar->Append(menu, title);
    m_barMenus.push_back(menu);
    m_lastTitleMenu = kNoTitle;
    const int position = static_cast<int>(m_mirrorMenuBar->GetMenuCount()) - 1;
    // A title seen before keeps its first position.
    m_titles.Add(title, position);
}

int MenuMirror::MirrorMenu(HMENU hostMenu, wxMenu* mirrorMenu, const wxString& parentPath)
{
    UpdateMenu(hostMenu, mirrorMenu, parentPath);
    return m_menus[mirrorMenu].host.Count();
}

// GetMenuState by command searches the menu depth first and answers for the first command with
// an identifier. Unless a command before an entry has its identifier, that is the entry itself,
// and reading it by position gives the same answer without a search through the menu per entry.
// The commands before are gathered only as far as a refresh asks.
class MenuMirror::EarlierCommands {
public:
    explicit EarlierCommands(const std::vector<HostMenuSnapshot::Entry>& entries)
        : m_entries(entries)
    {
    }

    bool Before(size_t position, UINT id)
    {
        for (; m_taken < position; ++m_taken) {
            const HostMenuSnapshot::Entry& entry = m_entries[m_taken];
            if (entry.subMenu)
                HostMenuReader::CommandIds(entry.subMenu, &m_ids);
            else
                m_ids.insert(entry.id);
        }
        return m_ids.count(id) != 0;
    }

    static UINT State(HMENU hostMenu, size_t position, UINT id, bool shared)
    {
        return shared ? GetMenuState(hostMenu, id, MF_BYCOMMAND)
                      : GetMenuState(hostMenu, static_cast<UINT>(position), MF_BYPOSITION);
    }

private:
    const std::vector<HostMenuSnapshot::Entry>& m_entries;
    size_t m_taken = 0;
    std::unordered_set<UINT> m_ids;
};

// A menu read under another handle or path, or one whose items show two entries each, is taken
// whole; otherwise only the entries that differ from the last refresh's, unless one of them
// finds an item that another entry shows.
bool MenuMirror::UpdateMenu(HMENU hostMenu, wxMenu* mirrorMenu, const wxString& parentPath)
{
    MenuRecord& record = m_menus[mirrorMenu];
    bool whole = !record.host.IsOf(hostMenu) || record.parentPath != parentPath ||
                 record.sharedItems;
    HostMenuSnapshot::Span span = {};
    if (whole) {
        record.host.Read(hostMenu);
        record.parentPath = parentPath;
    } else {
        span = record.host.Update(hostMenu);
        whole = !span.Empty() && Collides(record, mirrorMenu, span);
    }
    const size_t count = record.host.Entries().size();
    if (whole) {
        ResetUses(mirrorMenu);
        record.sharedItems = false;
        record.entries.assign(count, EntryMirror());
        return Pass(hostMenu, mirrorMenu, record, 0, count);
    }
    for (size_t position = span.begin; position < span.oldEnd; ++position) {
        if (wxMenuItem* item = record.entries[position].item)
            --m_itemRecords.at(item).uses;
    }
    const auto first = record.entries.begin() + static_cast<std::ptrdiff_t>(span.begin);
    record.entries.erase(first, first + static_cast<std::ptrdiff_t>(span.oldEnd - span.begin));
    record.entries.insert(record.entries.begin() + static_cast<std::ptrdiff_t>(span.begin),
                          span.newEnd - span.begin, EntryMirror());
    return Pass(hostMenu, mirrorMenu, record, span.begin, span.newEnd);
}

// Whether mirroring only the entries of the span could give another mirror than taking every
// entry: when an item that an entry of the span showed or finds by its label shows another
// entry too, or two entries of the span find one label.
bool MenuMirror::Collides(const MenuRecord& record, wxMenu* mirrorMenu,
                          const HostMenuSnapshot::Span& span) const
{
    std::unordered_set<const wxMenuItem*> replaced;
    for (size_t position = span.begin; position < span.oldEnd; ++position) {
        const wxMenuItem* item = record.entries[position].item;
        if (item && (m_itemRecords.at(item).uses > 1 || !replaced.insert(item).second))
            return true;
    }
    std::unordered_set<wxString> labels;
    for (size_t position = span.begin; position < span.newEnd; ++position) {
        const HostMenuSnapshot::Entry& entry = record.host.Entries()[position];
        wxString label;
        const bool takesItem = entry.subMenu || static_cast<int>(entry.id) >= 1;
        if (!takesItem || entry.text.empty() ||
            !NormaliseMenuLabel(HostCodePage::ToText(entry.text.c_str()), &label))
            continue;
        const wxString key = MenuLabel::Of(label);
        if (!labels.insert(key).second)
            return true;
        const wxMenuItem* item = ItemWithLabel(mirrorMenu, key);
        if (item && m_itemRecords.at(item).uses > 0 && !replaced.count(item))
            return true;
    }
    return false;
}

void MenuMirror::ResetUses(wxMenu* mirrorMenu)
{
    for (wxMenuItem* item : mirrorMenu->GetMenuItems()) {
        const auto record = m_itemRecords.find(item);
        if (record != m_itemRecords.end())
            record->second.uses = 0;
    }
}

// Mirrors the entries from begin to end and keeps the others, in the host's order: new items
// take their identifiers and places in that order, as a walk of every entry gives them.
bool MenuMirror::Pass(HMENU hostMenu, wxMenu* mirrorMenu, MenuRecord& record, size_t begin,
                      size_t end)
{
    EarlierCommands earlier(record.host.Entries());
    bool changed = begin < end;
    // Where the next new item goes: the host position, counted among mirrored entries.
    int cursor = 0;
    for (size_t position = 0; position < record.entries.size(); ++position) {
        if (position >= begin && position < end)
            MirrorEntry(hostMenu, mirrorMenu, record, position, &earlier, &cursor);
        else if (KeepEntry(hostMenu, record, position, changed, &earlier))
            changed = true;
        if (record.entries[position].takesPlace)
            ++cursor;
    }
    return changed;
}

void MenuMirror::MirrorEntry(HMENU hostMenu, wxMenu* mirrorMenu, MenuRecord& record,
                             size_t position, EarlierCommands* earlier, int* cursor)
{
    const HostMenuSnapshot::Entry& entry = record.host.Entries()[position];
    EntryMirror mirrored;
    wxString label;
    if (!entry.text.empty() && NormaliseMenuLabel(HostCodePage::ToText(entry.text.c_str()), &label)) {
        mirrored.takesPlace = true;
        const wxString path = record.parentPath + wxS("/") + label;
        // GetMenuItemID gives -1 for an entry that opens a submenu.
        const int hostId = entry.subMenu ? -1 : static_cast<int>(entry.id);
        if (hostId >= 1) {
            mirrored.sharedId = earlier->Before(position, entry.id);
            const UINT state = EarlierCommands::State(hostMenu, position, entry.id, mirrored.sharedId);
            mirrored.item = MirrorCommand(state, hostId, mirrorMenu, label, path, cursor);
        } else if (entry.subMenu) {
            mirrored.item = MirrorSubMenuEntry(entry.subMenu, mirrorMenu, label, path, cursor);
            mirrored.child = mirrored.item->GetSubMenu();
        }
    }
    record.entries[position] = mirrored;
    if (mirrored.item && ++m_itemRecords.at(mirrored.item).uses > 1)
        record.sharedItems = true;
}

// An entry as the last refresh read it: its submenu may have changed, and so may the state it
// reads when a command before it has its identifier and something before it changed.
bool MenuMirror::KeepEntry(HMENU hostMenu, MenuRecord& record, size_t position,
                           bool changedBefore, EarlierCommands* earlier)
{
    const HostMenuSnapshot::Entry& entry = record.host.Entries()[position];
    EntryMirror& mirrored = record.entries[position];
    if (mirrored.child) {
        const wxString path = m_menus[mirrored.child].parentPath;
        return UpdateMenu(entry.subMenu, mirrored.child, path);
    }
    wxMenuItem* item = mirrored.item;
    const bool command = !entry.subMenu && static_cast<int>(entry.id) >= 1;
    if (!changedBefore || !command || !item || item->GetSubMenu())
        return false;
    const bool shared = earlier->Before(position, entry.id);
    if (shared || mirrored.sharedId)
        SetEnabled(item, EarlierCommands::State(hostMenu, position, entry.id, shared));
    mirrored.sharedId = shared;
    return false;
}

// A submenu entry found by label is reused whatever its identifier: the label is what the
// entry was mirrored under. A command of that label has become the submenu.
wxMenuItem* MenuMirror::MirrorSubMenuEntry(HMENU hostSubMenu, wxMenu* mirrorMenu,
                                           const wxString& label, const wxString& path,
                                           int* cursor)
{
    wxMenuItem* item = LabelledItem(mirrorMenu, label);
    if (!item) {
        const int pathId = MenuPathId(path);
        item = InsertItem(mirrorMenu, FreeIdentifier(pathId, nullptr), pathId, label,
                          new wxMenu(wxEmptyString, 0), cursor);
    } else if (!item->GetSubMenu()) {
        item = ReplaceBySubmenu(mirrorMenu, item, label);
    }
    MirrorMenu(hostSubMenu, item->GetSubMenu(), path);
    return item;
}

wxMenuItem* MenuMirror::MirrorCommand(UINT hostState, int hostId, wxMenu* mirrorMenu,
                                      const wxString& label, const wxString& path, int* cursor)
{
    const int pathId = MenuPathId(path);
    wxMenuItem* item = LabelledItem(mirrorMenu, label);
    // A submenu entry holds no host command. A command and a submenu of one label keep the
    // submenu, whichever of the two a walk meets first, so that walking again changes nothing.
    if (item && item->GetSubMenu())
        return item;
    if (!item) {
        const int id = FreeIdentifier(pathId, nullptr);
        item = InsertItem(mirrorMenu, id, pathId, label, nullptr, cursor);
    } else {
        Rekey(item, pathId);
        if (ItemText(item) != label)
            Relabel(item, label);
    }
    m_hostCommandIds[item->GetId()] = hostId;
    SetEnabled(item, hostState);
    return item;
}

// Any state flag, checked included, means the command cannot simply be sent.
void MenuMirror::SetEnabled(wxMenuItem* item, UINT hostState)
{
    const bool enabled = hostState == 0;
    if (item->IsEnabled() != enabled)
        item->Enable(enabled);
}

wxMenuItem* MenuMirror::LabelledItem(const wxMenu* menu, const wxString& text) const
{
    return text.empty() ? nullptr : ItemWithLabel(menu, MenuLabel::Of(text));
}

// A path element names an item by its label ("Save & Close" for the text "Save && Close"), or
// by a text that reads as its label ("&Copy\tCtrl+C" for "Copy").
wxMenuItem* MenuMirror::PathItem(const wxMenu* menu, const wxString& element) const
{
    wxMenuItem* item = element.empty() ? nullptr : ItemWithLabel(menu, element);
    return item ? item : LabelledItem(menu, element);
}

wxMenuItem* MenuMirror::ItemWithLabel(const wxMenu* menu, const wxString& label) const
{
    const LabelTable* labels = LabelsOf(menu);
    return labels ? labels->Find(std::wstring_view(label.wc_str(), label.length())).item : nullptr;
}

const LabelTable* MenuMirror::LabelsOf(const wxMenu* menu) const
{
    const auto record = m_menus.find(menu);
    return record == m_menus.end() ? nullptr : &record->second.byLabel;
}

// The path's own identifier unless another item holds it, else the next one up that no other
// item holds. Entries are taken in the host's order, so the result is stable while that stays.
int MenuMirror::FreeIdentifier(int pathId, const wxMenuItem* holder)
{
    int id = pathId < 1 ? 1 : pathId;
    if (holder) {
        // Rare (a path changed under an item), and the skips could jump over the holder's own.
        for (auto taken = m_items.find(id); taken != m_items.end() && taken->second != holder;
             taken = m_items.find(id))
            id = NextIdentifier(id);
        return id;
    }
    // Colliding paths crowd the identifiers of a long menu together: without the skips every new
    // item would walk all the taken ones after its path's identifier.
    std::vector<int> passed;
    while (m_items.count(id)) {
        passed.push_back(id);
        const auto skip = m_skips.find(id);
        id = skip == m_skips.end() ? NextIdentifier(id) : skip->second;
    }
    for (int taken : passed)
        m_skips[taken] = id;
    return id;
}

// An item found by label under a path that now gives another identifier takes that one.
void MenuMirror::Rekey(wxMenuItem* item, int pathId)
{
    ItemRecord& record = m_itemRecords.at(item);
    if (record.pathId == pathId)
        return;
    record.pathId = pathId;
    const int oldId = item->GetId();
    const int id = FreeIdentifier(pathId, item);
    if (id == oldId)
        return;
    Detach();
    m_hostCommandIds.erase(oldId);
    m_items.erase(oldId);
    m_items[id] = item;
    item->SetId(id);
    const wxString key = MenuLabel::Of(record.text);
    m_menus[record.parent].byLabel.Replace(std::wstring_view(key.wc_str(), key.length()),
                                           {item, item->GetSubMenu(), id});
    m_lastFound = nullptr;
    // The identifier given up may lie inside a run of taken ones that the skips pass over.
    m_skips.clear();
}

// The toolkit's text changes only when the label does: a new accelerator text is the host's.
void MenuMirror::Relabel(wxMenuItem* item, const wxString& label)
{
    ItemRecord& record = m_itemRecords.at(item);
    const wxString toolkitText = ToolkitText(label);
    if (toolkitText != ToolkitText(record.text))
        item->SetItemLabel(toolkitText);
    record.text = label;
}

wxMenuItem* MenuMirror::InsertItem(wxMenu* mirrorMenu, int id, int pathId, const wxString& label,
                                   wxMenu* subMenu, int* cursor)
{
    Detach();
    const int position = std::min(*cursor, static_cast<int>(mirrorMenu->GetMenuItemCount()));
    // The toolkit asserts on identifiers from 0x7FFF up, which longer menu paths give, when an
    // item is made, but not when its identifier changes. An item with an accelerator text costs
    // the toolkit accelerator state of its own (on Windows a rebuilt table per item added).
    wxMenuItem* item =
        new wxMenuItem(mirrorMenu, 0, ToolkitText(label), wxEmptyString, wxITEM_NORMAL, subMenu);
    item->SetId(id);
    mirrorMenu->Insert(static_cast<size_t>(position), item);
    m_items[id] = item;
    m_itemRecords[item] = {label, mirrorMenu, pathId, 0};
    const wxString key = MenuLabel::Of(label);
    m_menus[mirrorMenu].byLabel.Add(std::wstring_view(key.wc_str(), key.length()),
                                    {item, subMenu, id});
    *cursor = position;
    return item;
}

// The new submenu entry takes the command's place and identifier; submenu entries have no host
// command.
wxMenuItem* MenuMirror::ReplaceBySubmenu(wxMenu* mirrorMenu, wxMenuItem* command,
                                         const wxString& label)
{
    int position = mirrorMenu->GetMenuItems().IndexOf(command);
    const int id = command->GetId();
    m_lastFound = nullptr;
    const ItemRecord old = m_itemRecords.at(command);
    m_hostCommandIds.erase(id);
    m_itemRecords.erase(command);
    MenuRecord& record = m_menus[mirrorMenu];
    Detach();
    mirrorMenu->Delete(command);
    wxMenu* subMenu = new wxMenu(wxEmptyString, 0);
    wxMenuItem* item = InsertItem(mirrorMenu, id, old.pathId, label, subMenu, &position);
    const wxString key = MenuLabel::Of(label);
    record.byLabel.Replace(std::wstring_view(key.wc_str(), key.length()), {item, subMenu, id});
    // The entries that showed the command now show the submenu entry.
    m_itemRecords.at(item).uses = old.uses;
    for (EntryMirror& entry : record.entries) {
        if (entry.item == command)
            entry.item = item;
    }
    return item;
}

// Adding, removing and re-keying items is done with the bar detached; the refresh attaches it
// again at its end. Texts and states change in place.
void MenuMirror::Detach()
{
    if (m_detached)
        return;
    m_frame->SetMenuBar(nullptr);
    m_detached = true;
}

int MenuMirror::LookupMenuId(const wxString& path)
{
    RefreshMenuMirror();
    // Default mode with a non-blank delimiter: "a//b" gives an empty middle token, which
    // matches nothing, and a trailing "/" gives no token.
    wxStringTokenizer tokens(path, wxS("/"));
    const int index = m_titles.FindPathElement(tokens.GetNextToken());
    if (index == wxNOT_FOUND)
        return 0;
    wxMenu* menu = m_barMenus[static_cast<size_t>(index)];
    int result = 0;
    while (tokens.HasMoreTokens()) {
        const wxMenuItem* item = PathItem(menu, tokens.GetNextToken());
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

namespace {

// The white space that wxString::Trim removes.
bool IsTrailingSpace(wchar_t c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

// The pieces are looked up as they stand in the path, so that a lookup takes no memory of its own.
wxMenuItem* MenuMirror::FindByPath(const wxString& menuPath) const
{
    return FindPath(menuPath).item;
}

int MenuMirror::FindIdByPath(const wxString& menuPath) const
{
    const LabelTable::Found found = FindPath(menuPath);
    return found.item ? found.id : -1;
}

LabelTable::Found MenuMirror::FindPath(const wxString& menuPath) const
{
    m_lastFound = nullptr;
    const LabelTable::Found none = {nullptr, nullptr, 0};
    if (menuPath.empty() || !m_mirrorMenuBar)
        return none;
    const wchar_t* piece = menuPath.wx_str();
    const wchar_t* const end = piece + menuPath.length();
    const wchar_t* slash = std::find(piece, end, '/');
    // A top-level menu alone is no command.
    if (slash == end)
        return none;
    const wchar_t* last = slash;
    while (last != piece && IsTrailingSpace(last[-1]))
        --last;
    m_piece.assign(piece, static_cast<size_t>(last - piece));
    // Most paths of a file share a few titles, and reading a title as a label costs more than
    // the rest of a lookup.
    if (m_lastTitleMenu == kNoTitle || m_piece != m_lastTitle) {
        m_lastTitle = m_piece;
        m_lastTitleMenu = m_titles.FindPathElement(m_piece);
        m_lastTitleLabels = m_lastTitleMenu == wxNOT_FOUND
                                ? nullptr
                                : LabelsOf(m_barMenus[static_cast<size_t>(m_lastTitleMenu)]);
    }
    const LabelTable* labels = m_lastTitleLabels;
    LabelTable::Found found = none;
    while (labels && slash != end) {
        piece = slash + 1;
        slash = std::find(piece, end, '/');
        for (last = slash; last != piece && IsTrailingSpace(last[-1]); --last) {
        }
        const std::wstring_view label(piece, static_cast<size_t>(last - piece));
        found = labels->Find(label);
        if (!found.item)
            return none;
        m_lastFoundLabel.assign(label.data(), label.size());
        labels = found.subMenu ? LabelsOf(found.subMenu) : nullptr;
    }
    if (slash != end)
        return none;
    m_lastFound = found.item;
    m_lastFoundId = found.id;
    return found;
}

// A reader asks for the item it just found by path, by its identifier and whether its label is
// the path's last piece: that item answers without a search among all the mirror's.
wxMenuItem* MenuMirror::FindById(int id) const
{
    if (m_lastFound && m_lastFoundId == id)
        return m_lastFound;
    return FindMirrorItem(id, nullptr);
}

bool MenuMirror::HasLabel(const wxMenuItem* item, std::wstring_view label) const
{
    if (item == m_lastFound && label == m_lastFoundLabel)
        return true;
    const auto record = m_itemRecords.find(item);
    return record != m_itemRecords.end() && MenuLabel::Reads(record->second.text, label);
}
