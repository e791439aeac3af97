#include "testhost/HostApplication.h"

#include "platform/standin.h"
#include "testhost/HostSignals.h"
#include "testhost/TestHostModule.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// Exit status for a host that could not start (bad option, unreadable menu file).
const int kStartFailure = 2;
// How often the host's loop looks whether a signal asked it to end.
const DWORD kSignalPollMs = 50;

std::string Absolute(const std::string& path)
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return full.string();
}

std::filesystem::path ExecutableDir()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::filesystem::path(std::string(path, length < MAX_PATH ? length : 0)).parent_path();
}

}  // namespace

HostApplication::HostApplication(const HostOptions& options)
    : m_options(options), m_frame(m_options, &m_menu, &m_log), m_hooks(&m_log), m_input(&m_pump)
{
    m_extDir = m_options.m_extDir.empty() ? Absolute((ExecutableDir() / ".." / "ext").string())
                                          : Absolute(m_options.m_extDir);
    // The application's own Ruby files lie in its Tools folder, beside the program.
    m_toolsDir = Absolute((ExecutableDir() / "Tools").string());
    if (!m_options.m_pluginDir.empty())
        m_pluginDir = Absolute(m_options.m_pluginDir);
}

int HostApplication::Run()
{
    if (!StartHost()) {
        std::fprintf(stderr, "testhost: %s\n", m_error.c_str());
        return kStartFailure;
    }
    TestHostModule::SetApplication(this);
    if (!m_ruby.Start()) {
        std::fprintf(stderr, "testhost: the Ruby interpreter did not start\n");
        return kStartFailure;
    }
    m_scriptFiber.Start();
    m_pump.SetRunner(&m_scriptFiber);
    if (!HostSignals::Install())
        std::fprintf(stderr, "testhost: SIGINT and SIGTERM keep their default action\n");
    WatchSignals();
    m_ruby.SetLoadPath(m_extDir, m_pluginDir, m_toolsDir);
    m_ruby.SetArgv(m_options.m_scriptArgs);
    if (!LoadRubyFiles()) {
        m_ruby.Finish(0);
        return kStartFailure;
    }
    int state = 0;
    if (m_options.m_scripts.empty())
        RunLoop();
    else
        state = m_ruby.RunScripts(m_options.m_scripts);
    const int status = m_ruby.Finish(state);
    return HostSignals::Caught() ? HostSignals::ExitStatus() : status;
}

// An archive that does not install ends the host as a bad option does, after the plugins that
// were already there have loaded.
bool HostApplication::LoadRubyFiles()
{
    if (!m_ruby.LoadTools(m_toolsDir))
        return false;
    if (!m_pluginDir.empty())
        m_ruby.LoadPlugins(m_pluginDir);
    return m_options.m_installArchive.empty() || m_ruby.InstallArchive(Absolute(m_options.m_installArchive));
}

void HostApplication::WatchSignals()
{
    m_pump.After(kSignalPollMs, [this] { OnSignalPoll(); });
}

void HostApplication::OnSignalPoll()
{
    if (HostSignals::Caught())
        CloseOnSignal();
    else
        WatchSignals();
}

void HostApplication::CloseOnSignal()
{
    if (m_pump.Stopped())
        return;
    m_pump.Stop();
    if (m_frame.Main())
        SendMessageA(m_frame.Main(), WM_CLOSE, 0, 0);
    else
        PostQuitMessage(0);
}

// The hooks go in before anything of Ruby runs, so that the extension's come first in the
// chain; the injected fault is armed after them so that it hits the extension's hook.
bool HostApplication::StartHost()
{
    standin::set_unattended(!m_options.m_interactive);
    if (!m_pluginDir.empty() && !std::filesystem::is_directory(m_pluginDir)) {
        m_error = "no plugin folder " + m_pluginDir;
        return false;
    }
    if (!m_options.m_installArchive.empty() && m_pluginDir.empty()) {
        m_error = "--install needs --plugins, the folder it installs into";
        return false;
    }
    if (!std::filesystem::is_directory(m_toolsDir)) {
        m_error = "no Tools folder " + m_toolsDir + " beside the host";
        return false;
    }
    if (!m_options.m_noMenu && !BuildMenu())
        return false;
    if (!m_pump.Create() || !m_frame.Create()) {
        m_error = "the host's windows could not be created";
        return false;
    }
    m_pump.SetAccelerators(m_frame.Main(), m_menu.Accelerators());
    if (!m_hooks.Install()) {
        m_error = "the host's own hooks could not be installed";
        return false;
    }
    if (m_options.m_failHook && !standin::injects_hook_faults()) {
        m_error = "--fail-hook: NotImplementedError: real Win32 cannot make a hook fail";
        return false;
    }
    if (m_options.m_failHook)
        standin::fail_next_hook(m_options.m_failHook);
    m_pump.DispatchUntilIdle();
    return true;
}

bool HostApplication::BuildMenu()
{
    MenuTree tree = MenuTree::Default();
    if (!m_options.m_menuFile.empty() && !tree.Load(m_options.m_menuFile)) {
        m_error = tree.m_error;
        return false;
    }
    m_menu.Build(tree);
    return true;
}

void HostApplication::RunLoop()
{
    if (m_options.m_quitAfter >= 0) {
        const DWORD limit = static_cast<DWORD>(std::lround(m_options.m_quitAfter * 1000));
        m_pump.After(limit, [this] { OnTimeLimit(); });
        if (!m_timeLimit.Arm(limit))
            std::fprintf(stderr, "testhost: --quit-after: a modal loop open at the limit may hold the host\n");
    }
    m_pump.Run();
    m_timeLimit.Disarm();
}

// A modal loop that lets the quit through ends, and so does the host's loop. One that drops it
// (the toolkit's dialogs do) returns to the host's loop when it closes, which, stopped, then
// ends as well; one that is never closed is ended by the time limit's thread.
void HostApplication::OnTimeLimit()
{
    m_pump.Stop();
    PostQuitMessage(0);
}
