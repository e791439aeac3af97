// The test host's command line: start-up variants, folders, and the scripts to run.
#pragma once

#include <string>
#include <vector>

class HostOptions {
public:
    enum ParseResult { kRun, kShowUsage, kError };

    ParseResult Parse(int argc, char** argv);
    static const char* Usage();

    std::string m_title = "Untitled - SketchUp";
    std::string m_viewClass = "AfxFrameOrView90su";
    bool m_noView = false;
    bool m_noMenu = false;
    std::string m_menuFile;
    bool m_secondHostWindow = false;
    bool m_foreignHostWindow = false;
    int m_failHook = 0;          // WH_KEYBOARD or WH_MOUSE, 0 for none
    bool m_interactive = false;
    std::string m_pluginDir;
    std::string m_installArchive;   // an .rbz installed into m_pluginDir once the plugins loaded
    std::string m_extDir;        // empty: beside the executable, in ../ext
    double m_quitAfter = -1;     // seconds; negative: run until the main window closes
    std::vector<std::string> m_scripts;
    std::vector<std::string> m_scriptArgs;  // what follows "--": the scripts' ARGV
    std::string m_error;

private:
    bool TakeValue(int argc, char** argv, int* index, std::string* value);
    bool ParseOption(const std::string& option, int argc, char** argv, int* index);
    bool ParseFailHook(const std::string& kind);
    bool ParseSeconds(const std::string& text);
};
