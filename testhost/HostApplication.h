// The test host as a whole: its windows, menu, hooks and loop, and the interpreter that loads
// the plugins and runs the scripts.
#pragma once

#include "testhost/HostFrame.h"
#include "testhost/HostHooks.h"
#include "testhost/HostLog.h"
#include "testhost/HostMenu.h"
#include "testhost/HostOptions.h"
#include "testhost/MessagePump.h"
#include "testhost/ScriptFiber.h"
#include "testhost/TimeLimit.h"
#include "testhost/RubyRuntime.h"
#include "testhost/UserInput.h"

#include <string>

class HostApplication {
public:
    explicit HostApplication(const HostOptions& options);
    // The whole life of the host; returns the process's exit status.
    int Run();
    // What a signal that asks the host to end does, once: the main window closes as when the
    // user closes it, which ends the loop, and a pump that a script runs stops too.
    void CloseOnSignal();

    const HostOptions& Options() const { return m_options; }
    HostLog& Log() { return m_log; }
    HostMenu& Menu() { return m_menu; }
    HostFrame& Frame() { return m_frame; }
    MessagePump& Pump() { return m_pump; }
    UserInput& Input() { return m_input; }
    const std::string& ExtDir() const { return m_extDir; }
    const std::string& PluginDir() const { return m_pluginDir; }   // empty without --plugins

private:
    bool StartHost();
    bool BuildMenu();
    void RunLoop();
    void OnTimeLimit();
    void WatchSignals();
    void OnSignalPoll();
    bool LoadRubyFiles();

    HostOptions m_options;
    HostLog m_log;
    HostMenu m_menu;
    HostFrame m_frame;
    HostHooks m_hooks;
    MessagePump m_pump;
    UserInput m_input;
    RubyRuntime m_ruby;
    ScriptFiber m_scriptFiber;
    TimeLimit m_timeLimit;
    std::string m_extDir;
    std::string m_pluginDir;
    std::string m_toolsDir;
    std::string m_error;
};
