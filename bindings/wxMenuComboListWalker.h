// Fills a combo box or list box with one entry per category of menu items, each carrying the
// labels and ids of its items. A submenu's items form a category of their own, named after
// the trail of labels that leads to it ("File | Recent").
#pragma once

#include "bindings/wxMenuWalker.h"

class wxControlWithItems;
class wxExComboItemData;

class wxMenuComboListWalker : public wxMenuWalker {
public:
    wxMenuComboListWalker();

    void FillCategories(wxMenuBar* bar, wxControlWithItems* control);

protected:
    // The walk data are the client objects of the control's entries, owned by the control.
    void* OnMenuWalk(wxMenuBar* bar, wxMenu* menu, void* data) override;
    void* OnMenuItemWalk(wxMenuBar* bar, wxMenuItem* item, void* data,
                         const wxString& path) override;
    void OnMenuExit(wxMenuBar* bar, wxMenu* menu, void* data) override;
    void ReleaseWalkData(void* data) override;

    wxControlWithItems* m_control;   // not owned
    wxString m_trail;                // the category the current entries belong to
    // The category last looked up, by its name: consecutive entries almost always share one,
    // and searching the control for each entry costs time in the number of categories.
    wxString m_lastName;
    wxExComboItemData* m_lastCategory;
};
