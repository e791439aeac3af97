/*
 * Appends a command to the target array for each item the walk reports, with the label as name and
 * the menu path as description.
 */
#include "bindings/wxMenuShortcutWalker.h"

#include "bindings/wxCmdArray.h"
#include "bindings/wxMenuCmd.h"
#include "menu/MenuLabel.h"

#include <wx/menu.h>

wxMenuShortcutWalker::wxMenuShortcutWalker(wxCmdArray* target)
    : m_target(target)
{
}

void* wxMenuShortcutWalker::OnMenuWalk(wxMenuBar* bar, wxMenu* menu, void* data)
{
    return nullptr;
}

void* wxMenuShortcutWalker::OnMenuItemWalk(wxMenuBar* bar, wxMenuItem* item, void* data,
                                           const wxString& path)
{
    // An item that opens a submenu gets a command too.
    m_target->Add(new wxMenuCmd(item, MenuLabel::OfItem(item), path));
    return nullptr;
}

void wxMenuShortcutWalker::ReleaseWalkData(void* data)
{
}
