#include "menu/MirrorShortcuts.h"

#include <wx/menu.h>

#include "menu/MenuLabel.h"
#include "menu/MenuMirror.h"

std::vector<MenuShortcut> MirrorShortcuts::Collect(const MenuMirror& mirror)
{
    std::vector<MenuShortcut> shortcuts;
    wxMenuBar* bar = mirror.m_mirrorMenuBar;
    for (size_t i = 0; bar && i < bar->GetMenuCount(); ++i)
        CollectMenu(mirror, bar->GetMenu(i), MenuLabel::OfMenu(bar, i), &shortcuts);
    return shortcuts;
}

void MirrorShortcuts::CollectMenu(const MenuMirror& mirror, wxMenu* menu, const wxString& path,
                                  std::vector<MenuShortcut>* shortcuts)
{
    const wxMenuItemList& items = menu->GetMenuItems();
    for (wxMenuItemList::const_iterator i = items.begin(); i != items.end(); ++i) {
        const wxString text = mirror.ItemText(*i);
        const wxString itemPath = path + wxS("/") + MenuLabel::Of(text);
        if ((*i)->GetSubMenu())
            CollectMenu(mirror, (*i)->GetSubMenu(), itemPath, shortcuts);
        else if (text.Find('\t') != wxNOT_FOUND && !text.AfterFirst('\t').empty())
            shortcuts->push_back({itemPath, text.AfterFirst('\t')});
    }
}
