/*
 * Walks the bar depth first: Walk takes the top-level menus, WalkMenu the entries of one menu, and
 * WalkMenuItem goes back to WalkMenu for a submenu. What a callback returns serves the level below
 * and is passed to ReleaseWalkData once that level is done, even when null; the data given to Walk
 * stay the caller's.
 */
#include "bindings/wxMenuWalker.h"

#include "menu/MenuLabel.h"

#include <wx/log.h>
#include <wx/menu.h>

wxMenuWalker::wxMenuWalker()
    : m_level(0)
{
}

wxMenuWalker::~wxMenuWalker() = default;

void wxMenuWalker::Walk(wxMenuBar* bar, void* data)
{
    if (!bar)
        return;
    for (size_t n = 0; n < bar->GetMenuCount(); ++n) {
        wxMenu* menu = bar->GetMenu(n);
        const wxString label = MenuLabel::OfMenu(bar, n);
        ++m_level;
        wxLogDebug("wxMenuWalker::Walk - walking on [%s] at level [%d]", label, m_level);
        void* menuData = OnMenuWalk(bar, menu, data);
        WalkMenu(bar, menu, menuData, label);
        --m_level;
        ReleaseWalkData(menuData);
    }
}

void wxMenuWalker::WalkMenu(wxMenuBar* bar, wxMenu* menu, void* data, const wxString& path)
{
    wxLogDebug("wxMenuWalker::WalkMenu - walking on [%s] at level [%d]", menu->GetTitle(),
               m_level);
    for (wxMenuItem* item : menu->GetMenuItems()) {
        void* entryData = OnMenuWalk(bar, menu, data);
        const wxString label = MenuLabel::OfItem(item);
        // An unlabelled item is passed over together with its submenu. "Recent" in "File" gets the
        // path "File/Recent", which its submenu's items extend.
        if (!item->IsSeparator() && !label.empty())
            WalkMenuItem(bar, item, entryData, path + "/" + label);
        ReleaseWalkData(entryData);
    }
    OnMenuExit(bar, menu, data);
}

void wxMenuWalker::WalkMenuItem(wxMenuBar* bar, wxMenuItem* item, void* data,
                                const wxString& path)
{
    const wxString label = MenuLabel::OfItem(item);
    wxLogDebug("wxMenuWalker::WalkMenuItem - walking on [%s] at level [%d]", label, m_level);
    void* itemData = OnMenuItemWalk(bar, item, data, path);
    if (wxMenu* submenu = item->GetSubMenu()) {
        wxLogDebug("wxMenuWalker::WalkMenuItem - recursing on [%s]", label);
        ++m_level;
        WalkMenu(bar, submenu, itemData, path);
        // WalkMenu has already reported this exit; wxMenuComboListWalker drops one trail component
        // per call and relies on both.
        OnMenuExit(bar, submenu, itemData);
        --m_level;
    }
    ReleaseWalkData(itemData);
}

void wxMenuWalker::OnMenuExit(wxMenuBar* bar, wxMenu* menu, void* data)
{
}

int wxMenuWalker::TopLevelIndex(wxMenuBar* bar, wxMenu* menu)
{
    for (size_t n = 0; n < bar->GetMenuCount(); ++n) {
        if (bar->GetMenu(n) == menu)
            return static_cast<int>(n);
    }
    return wxNOT_FOUND;
}
