// Reads the host's live Win32 menus. A null menu handle stands for the host window's menu bar,
// except in HostMenuItemCount, where it has no entries.
#pragma once

#include <unordered_set>

#include <wx/string.h>

#include "platform/win32.h"

class HostMenuReader {
public:
    // The raw text of an entry, "&" mnemonics and the accelerator after a TAB included; empty
    // when the entry has no text or it cannot be read.
    static wxString ItemText(HMENU menu, UINT item, BOOL byPosition);

    // The raw text of the entry with that command identifier, searched in submenus too.
    static wxString HostMenuTextById(HMENU menu, int commandId);
    // That entry's label, as MenuLabel reads the text.
    static wxString HostMenuLabelById(HMENU menu, int commandId);
    // The text of the entry at that position without "&".
    static wxString HostMenuTextByPosition(HMENU menu, int position);
    // The submenu of the first entry whose text holds the first character of name.
    static HMENU FindHostSubMenu(HMENU menu, const wxString& name);
    static int HostMenuItemCount(HMENU menu);
    // Adds the command identifier of every entry of the menu and its submenus.
    static void CommandIds(HMENU menu, std::unordered_set<UINT>* ids);

private:
    static HMENU OrHostMenuBar(HMENU menu);
    static wxString HostText(HMENU menu, UINT item, BOOL byPosition);
};
