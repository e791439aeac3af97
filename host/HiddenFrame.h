// The extension's own never-shown top-level frame: it turns relayed key messages into Ruby
// calls and runs the one-shot timers of the Ruby objects, all on one toolkit timer.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

#include <vector>

#include "host/ObjectTimers.h"
#include "platform/win32.h"

class KeyConfigurationFlow;
class MenuCommandDispatch;
class MenuMirror;
class RubyClassHandler;
class wxMenuBar;
struct MenuShortcut;

class HiddenFrame : public wxFrame {
public:
    HiddenFrame(wxWindow* parent, wxWindowID id, const wxString& title);
    ~HiddenFrame() override;

    void SetHandler(RubyClassHandler* handler) { m_handler = handler; }
    RubyClassHandler* GetHandler() const { return m_handler; }

    // The native window to which the keyboard hook sends key messages; null if it could not be made.
    HWND GetHWND() const;

    void StartObjectTimer(TimerKey key, int milliseconds);
    // True when a pending timer of the key was removed. A key whose time has run out fires
    // instead, and whatever its event or another one fired with it arms for the key is undone:
    // afterwards the key has no timer.
    bool StopObjectTimer(TimerKey key);
    // Forgets the key's timer without firing anything (its object left the object list).
    void CancelObjectTimer(TimerKey key);
    const ObjectTimers& Timers() const { return m_timers; }

    // The host menu mirror and the menu command dispatch. The mirror bar is null until the
    // first lookup, and the frame's own menu bar between lookups.
    int LookupMenuId(const wxString& path);
    int SendMenuAction(const wxString& path);
    int ProcessPendingMenuActions();
    wxMenuBar* MirrorMenuBar() const;
    // Refreshes the mirror, then lists the shortcuts the host's menus announce.
    std::vector<MenuShortcut> MenuShortcuts();

    // The keyboard configuration flow behind TWCmdKeyConfig: the number of shortcuts saved, 0
    // when there is no menu mirror yet or the user cancelled.
    int RunKeyConfiguration();
    // Reads a user command file into the frame's key profiles; the number of shortcuts read.
    int LoadUserProfiles(const wxString& path);

    // Whether Ruby handled the last relayed key event; the keyboard hook clears it before it
    // sends a key message and reads it afterwards.
    bool m_keyHandled;

private:
    void OnCloseRequest(wxCloseEvent& event);
    void OnKeyDownEvent(wxKeyEvent& event);
    void OnKeyUpEvent(wxKeyEvent& event);
    void OnTimerTick(wxTimerEvent& event);

    int KeyModifiers(const wxKeyEvent& event) const;

    void PauseTimers();
    void AgeTimers();
    void FireAndRearm();

    RubyClassHandler* m_handler;
    wxTimer* m_timer;
    wxLongLong m_timerStarted;
    ObjectTimers m_timers;
    MenuMirror* m_menuMirror;
    MenuCommandDispatch* m_menuDispatch;
    KeyConfigurationFlow* m_keyConfiguration;

    wxDECLARE_EVENT_TABLE();
};
