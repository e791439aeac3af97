// Runs host menu commands named by menu path: a queued path is resolved against the mirror,
// checked against what the host menu shows now, and sent as the host's own WM_COMMAND; when
// it cannot be verified, keystrokes open the host menu instead.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class MenuMirror;

class MenuCommandDispatch {
public:
    explicit MenuCommandDispatch(MenuMirror* mirror);

    // Queues the path and starts running the queue; returns the number of paths still queued.
    int SendMenuAction(const wxString& path);
    // Runs queued paths until one must fall back; returns the number still queued. Safe to
    // enter again from the host's command handling: each pass takes the first path afresh.
    int ProcessPendingMenuActions();

    // First in, first out.
    wxArrayString m_pendingMenuActions;

private:
    static wxString FallbackMacro(const wxString& path);
    // The host command identifier to send, or 0 when the path cannot be verified.
    int VerifiedHostCommand(const wxString& path);
    // The label the mirror gives the host's current text of that command.
    static wxString HostLabelAsMirrored(int hostId);
    void Play(const wxString& macro) const;

    MenuMirror* m_mirror;
};
