#include "testhost/HostMenu.h"

#include "testhost/AcceleratorText.h"
#include "testhost/TextCodec.h"

namespace {

// Command identifiers in the range the application's resources use.
const UINT kFirstCommandId = 21000;
const int kTextLimit = 1024;

UINT ItemFlags(unsigned treeFlags)
{
    UINT flags = 0;
    if (treeFlags & MenuTree::kGrayed) flags |= MF_GRAYED;
    if (treeFlags & MenuTree::kDisabled) flags |= MF_DISABLED;
    if (treeFlags & MenuTree::kChecked) flags |= MF_CHECKED;
    return flags;
}

}  // namespace

HostMenu::HostMenu() : m_nextId(kFirstCommandId) {}

HostMenu::~HostMenu()
{
    if (m_accelerators)
        DestroyAcceleratorTable(m_accelerators);
}

void HostMenu::Build(const MenuTree& tree)
{
    m_bar = CreateMenu();
    std::vector<HMENU> parents{m_bar};
    std::vector<ACCEL> accelerators;
    for (size_t i = 0; i < tree.m_entries.size(); ++i)
        AddEntry(tree, i, &parents, &accelerators);
    if (!accelerators.empty())
        m_accelerators = CreateAcceleratorTableA(accelerators.data(), static_cast<int>(accelerators.size()));
}

void HostMenu::AddEntry(const MenuTree& tree, size_t index, std::vector<HMENU>* parents,
                        std::vector<ACCEL>* accelerators)
{
    const MenuEntry& entry = tree.m_entries[index];
    parents->resize(entry.depth + 1);
    HMENU parent = parents->back();
    if (entry.flags & MenuTree::kSeparator) {
        AppendMenuA(parent, MF_SEPARATOR, 0, nullptr);
    } else if (tree.HasChildren(index)) {
        HMENU submenu = CreatePopupMenu();
        AppendMenuA(parent, MF_POPUP | ItemFlags(entry.flags), reinterpret_cast<UINT_PTR>(submenu),
                    entry.text.c_str());
        parents->push_back(submenu);
    } else {
        UINT id = NewCommand(entry.flags);
        AppendMenuA(parent, MF_STRING | ItemFlags(entry.flags), id, entry.text.c_str());
        ACCEL accel;
        if (AcceleratorText::Parse(entry.text, static_cast<WORD>(id), &accel))
            accelerators->push_back(accel);
    }
}

UINT HostMenu::NewCommand(unsigned flags)
{
    m_commandFlags[m_nextId] = flags;
    return m_nextId++;
}

void HostMenu::RunAction(UINT id) const
{
    auto found = m_actions.find(id);
    if (found != m_actions.end())
        found->second();
}

unsigned HostMenu::FlagsOf(UINT id) const
{
    auto found = m_commandFlags.find(id);
    return found == m_commandFlags.end() ? 0 : found->second;
}

int HostMenu::Count(HMENU menu)
{
    return menu ? GetMenuItemCount(menu) : -1;
}

HostMenu::Item HostMenu::Read(HMENU menu, int position)
{
    Item item;
    char text[kTextLimit] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof(text);
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info))
        return item;
    item.text = text;
    item.id = info.hSubMenu ? static_cast<UINT>(-1) : info.wID;
    item.submenu = info.hSubMenu;
    item.state = info.fState;
    item.separator = (info.fType & MFT_SEPARATOR) != 0;
    return item;
}

std::string HostMenu::Label(const std::string& rawText)
{
    std::string label;
    for (size_t i = 0; i < rawText.size() && rawText[i] != '\t'; ++i) {
        if (rawText[i] == '&') {
            if (i + 1 < rawText.size() && rawText[i + 1] == '&')
                label += rawText[++i];
        } else {
            label += rawText[i];
        }
    }
    return TextCodec::Cp1252ToUtf8(label);
}

char HostMenu::Mnemonic(const std::string& rawText)
{
    for (size_t i = 0; i + 1 < rawText.size() && rawText[i] != '\t'; ++i) {
        if (rawText[i] != '&')
            continue;
        if (rawText[i + 1] != '&')
            return rawText[i + 1];
        ++i;
    }
    return 0;
}

int HostMenu::FindLabel(HMENU menu, const std::string& label)
{
    for (int position = 0, count = Count(menu); position < count; ++position) {
        Item item = Read(menu, position);
        if (!item.separator && Label(item.text) == label)
            return position;
    }
    return -1;
}

std::vector<int> HostMenu::FindRoute(const Path& path) const
{
    std::vector<int> route;
    HMENU menu = m_bar;
    for (const std::string& label : path) {
        int position = menu ? FindLabel(menu, label) : -1;
        if (position < 0)
            return {};
        route.push_back(position);
        menu = GetSubMenu(menu, position);
    }
    return route;
}

HMENU HostMenu::MenuOf(const std::vector<int>& route) const
{
    HMENU menu = m_bar;
    for (size_t i = 0; i + 1 < route.size() && menu; ++i)
        menu = GetSubMenu(menu, route[i]);
    return menu;
}

HMENU HostMenu::FindMenu(const Path& path) const
{
    if (path.empty())
        return m_bar;
    std::vector<int> route = FindRoute(path);
    return route.empty() ? nullptr : GetSubMenu(MenuOf(route), route.back());
}

HostMenu::Path HostMenu::PathOf(UINT id) const
{
    Path labels;
    if (!m_bar || !FindId(m_bar, id, &labels))
        labels.clear();
    return labels;
}

std::string HostMenu::Joined(const Path& path)
{
    std::string joined;
    for (const std::string& label : path)
        joined += (joined.empty() ? "" : "/") + label;
    return joined;
}

bool HostMenu::FindId(HMENU menu, UINT id, Path* labels)
{
    for (int position = 0, count = Count(menu); position < count; ++position) {
        Item item = Read(menu, position);
        labels->push_back(Label(item.text));
        if ((item.submenu && FindId(item.submenu, id, labels)) || (!item.submenu && !item.separator && item.id == id))
            return true;
        labels->pop_back();
    }
    return false;
}

void HostMenu::RecordUndo(const std::string& commandLabel)
{
    std::vector<int> route = FindRoute({"Edit"});
    HMENU edit = route.empty() ? nullptr : GetSubMenu(m_bar, route[0]);
    if (Count(edit) < 1)
        return;
    std::string text = Read(edit, 0).text;
    if (text.compare(0, 5, "&Undo") != 0)
        return;
    size_t tab = text.find('\t');
    std::string accelerator = tab == std::string::npos ? "" : text.substr(tab);
    SetText(edit, 0, "&Undo " + TextCodec::Utf8ToCp1252(commandLabel) + accelerator);
}

void HostMenu::SetText(HMENU menu, int position, const std::string& rawText)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<char*>(rawText.c_str());
    SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
}
