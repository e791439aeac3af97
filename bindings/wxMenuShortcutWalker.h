// Turns every menu item of a menu bar into a menu command of a key binder.
#pragma once

#include "bindings/wxMenuWalker.h"

class wxCmdArray;

class wxMenuShortcutWalker : public wxMenuWalker {
public:
    explicit wxMenuShortcutWalker(wxCmdArray* target);

protected:
    void* OnMenuWalk(wxMenuBar* bar, wxMenu* menu, void* data) override;
    void* OnMenuItemWalk(wxMenuBar* bar, wxMenuItem* item, void* data,
                         const wxString& path) override;
    void ReleaseWalkData(void* data) override;

    wxCmdArray* m_target;   // not owned
};
