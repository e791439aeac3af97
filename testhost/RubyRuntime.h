// The embedded interpreter, started as the ruby program starts so that RubyGems and Debian's
// gem paths are there, fed with the plugin folder and the scripts named on the command line.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"

#include <ruby.h>

#include <string>
#include <vector>

class RubyRuntime {
public:
    // What the interpreter is started with: never the host's own command line.
    static int* Argc();
    static char*** Argv();

    // The caller has run ruby_sysinit(Argc(), Argv()) and RUBY_INIT_STACK in main's frame.
    bool Start();
    void SetLoadPath(const std::string& extDir, const std::string& pluginDir, const std::string& toolsDir);
    // Requires every .rb of the application's Tools folder, which make its Ruby API whole;
    // false (reported on stderr) when one raises.
    bool LoadTools(const std::string& dir);
    // Sketchup.install_from_archive(path); false, with the reason on stderr, when it raises.
    bool InstallArchive(const std::string& path);
    void SetArgv(const std::vector<std::string>& args);
    // Loads every .rb of dir in name order; an exception is reported and the next file loads.
    void LoadPlugins(const std::string& dir);
    // Runs the scripts in order until one raises; returns the interpreter's state (0: none).
    int RunScripts(const std::vector<std::string>& scripts);
    // Runs at_exit handlers and finalisers; returns the process's exit status.
    int Finish(int state);

    // The exception that a protected call left, cleared; a RuntimeError for a throw.
    static VALUE TakeError();
    static std::string Describe(VALUE exception);   // its full message, for stderr
    static void Report(const std::string& context, VALUE exception);
    static void ReportAndClear(const std::string& context);   // reports TakeError()

private:
    int RunScript(const std::string& script);
};
