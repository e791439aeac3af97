#include "menu/HostMenuReader.h"

#include <vector>

#include "host/ExtensionState.h"
#include "host/HostCodePage.h"
#include "menu/MenuLabel.h"

wxString HostMenuReader::ItemText(HMENU menu, UINT item, BOOL byPosition)
{
    // The first call only learns the length; the second fills a buffer one byte longer, for
    // the terminator.
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STRING;
    if (!GetMenuItemInfoA(menu, item, byPosition, &info) || info.cch == 0)
        return wxString();
    std::vector<char> buffer(info.cch + 1, '\0');
    info.fMask = MIIM_STRING;
    info.dwTypeData = buffer.data();
    info.cch = static_cast<UINT>(buffer.size());
    if (!GetMenuItemInfoA(menu, item, byPosition, &info))
        return wxString();
    buffer.back() = '\0';
    return HostCodePage::ToText(buffer.data());
}

wxString HostMenuReader::HostMenuTextById(HMENU menu, int commandId)
{
    return HostText(menu, static_cast<UINT>(commandId), FALSE);
}

// Read from the raw text: with every "&" removed first, a label holding "&&" would never equal
// its own.
wxString HostMenuReader::HostMenuLabelById(HMENU menu, int commandId)
{
    return MenuLabel::Of(HostMenuTextById(menu, commandId));
}

wxString HostMenuReader::HostMenuTextByPosition(HMENU menu, int position)
{
    wxString text = HostText(menu, static_cast<UINT>(position), TRUE);
    text.Replace(wxS("&"), wxEmptyString);
    return text;
}

HMENU HostMenuReader::FindHostSubMenu(HMENU menu, const wxString& name)
{
    menu = OrHostMenuBar(menu);
    const int count = GetMenuItemCount(menu);
    if (count <= 0 || name.empty())
        return nullptr;
    // Only the first character of the name is looked for, anywhere in an entry's text.
    const wxUniChar wanted = name[0];
    for (int position = 0; position < count; ++position) {
        char text[257] = {};
        GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        wxString label = HostCodePage::ToText(text);
        label.Replace(wxS("&"), wxEmptyString);
        if (label.Find(wanted) != wxNOT_FOUND)
            return GetSubMenu(menu, position);
    }
    return nullptr;
}

int HostMenuReader::HostMenuItemCount(HMENU menu)
{
    if (!menu)
        return 0;
    const int count = GetMenuItemCount(menu);
    return count == -1 ? 0 : count;
}

void HostMenuReader::CommandIds(HMENU menu, std::unordered_set<UINT>* ids)
{
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        HMENU subMenu = GetSubMenu(menu, position);
        if (subMenu)
            CommandIds(subMenu, ids);
        else
            ids->insert(GetMenuItemID(menu, position));
    }
}

HMENU HostMenuReader::OrHostMenuBar(HMENU menu)
{
    return menu ? menu : GetMenu(g_extensionState.hostWindow);
}

wxString HostMenuReader::HostText(HMENU menu, UINT item, BOOL byPosition)
{
    menu = OrHostMenuBar(menu);
    return HostMenuItemCount(menu) == 0 ? wxString() : ItemText(menu, item, byPosition);
}
