#include "testhost/HostOptions.h"

#include "platform/win32.h"

#include <cstdlib>

namespace {

const double kDay = 86400;   // seconds; the longest a timer of the host waits

}  // namespace

const char* HostOptions::Usage()
{
    return "usage: testhost [options] [script.rb ...] [-- script arguments]\n"
           "  --title TEXT              main window title (default \"Untitled - SketchUp\")\n"
           "  --view-class NAME         class of the drawing view (default \"AfxFrameOrView90su\")\n"
           "  --no-view                 no drawing view\n"
           "  --no-menu                 no menu bar\n"
           "  --menu FILE               menu tree from FILE instead of the built-in one\n"
           "  --second-host-window      also \"Second - SketchUp\", below the main window\n"
           "  --foreign-host-window     also \"Foreign - SketchUp\" of another process, on top\n"
           "  --fail-hook keyboard|mouse  the first such hook after the host's own fails\n"
           "  --interactive             show message boxes to a person\n"
           "  --plugins DIR             load every .rb of DIR in name order at start\n"
           "  --install FILE.rbz        then install that extension archive into the --plugins DIR\n"
           "  --ext-dir DIR             folder of TapWire.so (default: ../ext beside testhost)\n"
           "  --quit-after SECONDS      without scripts: leave the loop after that time (a day at most)\n";
}

HostOptions::ParseResult HostOptions::Parse(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--") {
            m_scriptArgs.assign(argv + i + 1, argv + argc);
            break;
        }
        if (arg == "-h" || arg == "--help")
            return kShowUsage;
        if (arg.size() > 1 && arg[0] == '-') {
            if (!ParseOption(arg, argc, argv, &i))
                return kError;
        } else {
            m_scripts.push_back(arg);
        }
    }
    return kRun;
}

bool HostOptions::ParseOption(const std::string& option, int argc, char** argv, int* index)
{
    std::string value;
    if (option == "--no-view") m_noView = true;
    else if (option == "--no-menu") m_noMenu = true;
    else if (option == "--second-host-window") m_secondHostWindow = true;
    else if (option == "--foreign-host-window") m_foreignHostWindow = true;
    else if (option == "--interactive") m_interactive = true;
    else if (option == "--title") return TakeValue(argc, argv, index, &m_title);
    else if (option == "--view-class") return TakeValue(argc, argv, index, &m_viewClass);
    else if (option == "--menu") return TakeValue(argc, argv, index, &m_menuFile);
    else if (option == "--plugins") return TakeValue(argc, argv, index, &m_pluginDir);
    else if (option == "--install") return TakeValue(argc, argv, index, &m_installArchive);
    else if (option == "--ext-dir") return TakeValue(argc, argv, index, &m_extDir);
    else if (option == "--fail-hook")
        return TakeValue(argc, argv, index, &value) && ParseFailHook(value);
    else if (option == "--quit-after")
        return TakeValue(argc, argv, index, &value) && ParseSeconds(value);
    else {
        m_error = "unknown option " + option;
        return false;
    }
    return true;
}

bool HostOptions::TakeValue(int argc, char** argv, int* index, std::string* value)
{
    if (*index + 1 >= argc) {
        m_error = std::string(argv[*index]) + " needs a value";
        return false;
    }
    *value = argv[++*index];
    return true;
}

bool HostOptions::ParseFailHook(const std::string& kind)
{
    if (kind == "keyboard") m_failHook = WH_KEYBOARD;
    else if (kind == "mouse") m_failHook = WH_MOUSE;
    else {
        m_error = "--fail-hook takes keyboard or mouse, not " + kind;
        return false;
    }
    return true;
}

bool HostOptions::ParseSeconds(const std::string& text)
{
    char* end = nullptr;
    m_quitAfter = std::strtod(text.c_str(), &end);
    // Also refuses "nan" and "inf", which strtod reads but no timer can wait for.
    if (text.empty() || *end != '\0' || !(m_quitAfter >= 0 && m_quitAfter <= kDay)) {
        m_error = "--quit-after takes a number of seconds up to a day, not " + text;
        return false;
    }
    return true;
}
