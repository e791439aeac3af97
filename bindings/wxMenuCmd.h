// A command standing for one item of the menu mirror; its description is the item's menu path.
#pragma once

#include "bindings/wxCmd.h"

class MenuItemLookup;
class wxMenuBar;
class wxMenuItem;

class wxMenuCmd : public wxCmd {
public:
    explicit wxMenuCmd(wxMenuItem* item, const wxString& name = wxString(),
                       const wxString& description = wxString());
    // For an item whose id is that.
    wxMenuCmd(wxMenuItem* item, int id);

    void CopyFrom(const wxCmd& other) override;
    wxCmd* Duplicate() const override;

    wxMenuItem* GetMenuItem() const { return m_menuItem; }

    // The creation function of kMenuCmdType.
    static wxCmd* CreateNew(const wxString& menuPath, int id);
    static int FindIdByMenuPath(const wxString& menuPath);

    // The menu bar in which commands are looked up by id and path; not owned, may be null.
    static wxMenuBar* s_commandMenuBar;
    // The items of s_commandMenuBar by path and id, kept by the bar's owner or, while a reader
    // resolves many paths, built once for all of them; not owned, null otherwise. Without one
    // for the bar each lookup indexes the bar anew.
    static const MenuItemLookup* s_commandIndex;

protected:
    wxMenuItem* m_menuItem;   // not owned
};
