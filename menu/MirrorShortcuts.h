// The shortcuts that the host's own menus announce: the accelerator text after the TAB of each
// mirrored command, with the command's menu path. Scripts read them to see which keys the host
// itself reacts to.
#pragma once

#include <vector>

#include <wx/string.h>

class MenuMirror;
class wxMenu;

struct MenuShortcut {
    wxString path;          // labels without mnemonics and accelerator text, joined by "/"
    wxString accelerator;   // the host's text after the TAB, such as "Ctrl+C" or "L"
};

class MirrorShortcuts {
public:
    // In menu order; empty before the first refresh of the mirror.
    static std::vector<MenuShortcut> Collect(const MenuMirror& mirror);

private:
    static void CollectMenu(const MenuMirror& mirror, wxMenu* menu, const wxString& path,
                            std::vector<MenuShortcut>* shortcuts);
};
