// A command standing for one item of the menu mirror; its description is the item's menu path.
#pragma once

#include "bindings/wxCmd.h"

class MenuPathIndex;
class wxMenuBar;
class wxMenuItem;

class wxMenuCmd : public wxCmd {
public:
    explicit wxMenuCmd(wxMenuItem* item, const wxString& name = wxString(),
                       const wxString& description = wxString());

    void CopyFrom(const wxCmd& other) override;
    wxCmd* Duplicate() const override;

    wxMenuItem* GetMenuItem() const { return m_menuItem; }

    // The creation function of kMenuCmdType.
    static wxCmd* CreateNew(const wxString& menuPath, int id);
    static int FindIdByMenuPath(const wxString& menuPath);

    // The menu bar in which commands are looked up by id and path; not owned, may be null.
    static wxMenuBar* s_commandMenuBar;
    // While a reader resolves many paths, an index of s_commandMenuBar built once for all of
    // them; not owned, null otherwise. Without it each lookup indexes the bar anew.
    static const MenuPathIndex* s_commandIndex;

protected:
    wxMenuItem* m_menuItem;   // not owned
};
