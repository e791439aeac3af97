#include "menu/MenuCommandDispatch.h"

#include <wx/app.h>
#include <wx/menu.h>

#include "host/ExtensionState.h"
#include "macro/KeyMacroPlayer.h"
#include "menu/HostMenuReader.h"
#include "menu/MenuLabel.h"
#include "menu/MenuMirror.h"
#include "ruby/RubyClassHandler.h"

MenuCommandDispatch::MenuCommandDispatch(MenuMirror* mirror)
    : m_mirror(mirror)
{
}

int MenuCommandDispatch::SendMenuAction(const wxString& path)
{
    m_pendingMenuActions.Add(path);
    // The host fills the submenu of the selected group or component only when its Edit menu
    // opens, so open that menu and close it again; the path runs when the host reports the
    // closed menu. The keys take effect only after this call has returned.
    if (path.Contains("Group") || path.Contains("Component"))
        Play("!e{ALT}");
    else
        ProcessPendingMenuActions();
    return static_cast<int>(m_pendingMenuActions.GetCount());
}

int MenuCommandDispatch::ProcessPendingMenuActions()
{
    while (!m_pendingMenuActions.IsEmpty()) {
        // Taken off before it runs, so a pass entered from inside SendMessageA cannot run it again.
        const wxString path = m_pendingMenuActions[0];
        m_pendingMenuActions.RemoveAt(0);
        const int hostId = VerifiedHostCommand(path);
        if (hostId == 0) {
            Play(FallbackMacro(path));
            break;
        }
        SendMessageA(g_extensionState.hostWindow, WM_COMMAND, static_cast<WPARAM>(hostId), 0);
    }
    return static_cast<int>(m_pendingMenuActions.GetCount());
}

// Opens the host menu named by the path's first letter. The Edit menu's last entry opens the
// selection's submenu (a group's or a component's), so a path into it goes on to open that.
wxString MenuCommandDispatch::FallbackMacro(const wxString& path)
{
    wxString macro = "!";
    if (!path.empty())
        macro += path[0];
    if (!path.StartsWith("Edit"))
        return macro;
    HMENU edit = HostMenuReader::FindHostSubMenu(nullptr, "Edit");
    const int count = HostMenuReader::HostMenuItemCount(edit);
    if (count > 0) {
        const wxString last = HostMenuReader::HostMenuTextByPosition(edit, count - 1);
        if (last.Contains("Component") || last.Contains("Group") || last.Contains("Entit"))
            macro += "{UP}{RIGHT}";
    }
    return macro;
}

// The mirror may be stale: only a command whose label is the path's last element and still
// what the host's current text reads as in the mirror, and which the host shows enabled, is
// sent. Both sides are normalised alike, so a label the mirror changed ("Push/Pull" shown as
// "Push Pull") still matches the host's own.
int MenuCommandDispatch::VerifiedHostCommand(const wxString& path)
{
    const int id = m_mirror->LookupMenuId(path);
    wxMenu* menu = nullptr;
    const wxMenuItem* item = m_mirror->FindMirrorItem(id, &menu);
    if (!item || !menu)
        return 0;
    const wxString label = MenuLabel::Of(m_mirror->ItemText(item));
    if (label.empty() || label != path.AfterLast('/'))
        return 0;
    const auto mapped = m_mirror->m_hostCommandIds.find(id);
    if (mapped == m_mirror->m_hostCommandIds.end())
        return 0;
    const int hostId = mapped->second;
    if (label != HostLabelAsMirrored(hostId) || !item->IsEnabled())
        return 0;
    return hostId;
}

// Empty when the host has no such entry, or one the mirror leaves out.
wxString MenuCommandDispatch::HostLabelAsMirrored(int hostId)
{
    wxString label;
    if (!MenuMirror::NormaliseMenuLabel(HostMenuReader::HostMenuTextById(nullptr, hostId), &label))
        return wxString();
    return MenuLabel::Of(label);
}

void MenuCommandDispatch::Play(const wxString& macro) const
{
    const RubyClassHandler* handler = g_extensionState.handler;
    if (handler && handler->m_player)
        handler->m_player->Play(macro, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
}
