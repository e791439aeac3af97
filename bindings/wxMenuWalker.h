// Visits every menu and menu item of a menu bar in a fixed order, building each item's menu
// path, and lets a subclass act on each visit.
#pragma once

#include <wx/string.h>

class wxMenu;
class wxMenuBar;
class wxMenuItem;

class wxMenuWalker {
public:
    wxMenuWalker();
    virtual ~wxMenuWalker();

    void Walk(wxMenuBar* bar, void* data);
    void WalkMenu(wxMenuBar* bar, wxMenu* menu, void* data, const wxString& path);
    void WalkMenuItem(wxMenuBar* bar, wxMenuItem* item, void* data, const wxString& path);

    int GetLevel() const { return m_level; }

protected:
    // Called before each entry of a menu is visited, and once per top-level menu.
    virtual void* OnMenuWalk(wxMenuBar* bar, wxMenu* menu, void* data) = 0;
    // Its result is the data for the item's submenu.
    virtual void* OnMenuItemWalk(wxMenuBar* bar, wxMenuItem* item, void* data,
                                 const wxString& path) = 0;
    virtual void OnMenuExit(wxMenuBar* bar, wxMenu* menu, void* data);
    virtual void ReleaseWalkData(void* data) = 0;

    // The position of a top-level menu in the bar, or wxNOT_FOUND for any other menu.
    static int TopLevelIndex(wxMenuBar* bar, wxMenu* menu);

    int m_level;
};
