// The menu paths that the key binding model makes of the mirror, which the user command file
// hands to TWSendMenuAction, lead back through the mirror to the host's command: labels with a
// trailing "(&X)" mnemonic or an escaped "&&" read alike in both layers.
#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfile.h"
#include "bindings/wxMenuCmd.h"
#include "host/ExtensionState.h"
#include "host/ToolkitBridge.h"
#include "menu/MenuCommandDispatch.h"
#include "menu/MenuMirror.h"
#include "platform/standin.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>

#include <vector>

// No key macro is played here: every path sent must verify.
HWND ToolkitBridge::WindowHandle(const wxWindow*)
{
    return nullptr;
}

namespace {

class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "menu_binding_paths_tests";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "the toolkit needs a display";
        // The menu walk's trace lines.
        wxLog::SetLogLevel(wxLOG_Info);
    }
    void TearDown() override { wxEntryCleanup(); }
};

const ::testing::Environment* const g_toolkit =
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

const UINT kHostLeaf = 700;

struct PathCase {
    const char* title;
    const char* branch;   // a host submenu between the title and the leaf, or null
    const char* leaf;
    const char* path;     // the path the binding model gives the leaf's command
};

const PathCase kPathCases[] = {
    {"&Edit", nullptr, "&Copy\tCtrl+C", "Edit/Copy"},
    {"&Tools(&T)", nullptr, "Options(&O)\tCtrl+O", "Tools(T)/Options(O)"},
    {"&Edit", nullptr, "&Tools(&T)", "Edit/Tools(T)"},
    {"&Edit", nullptr, "Save && Close", "Edit/Save & Close"},
    {"File && Stuff", nullptr, "&Open", "File & Stuff/Open"},
    {"&View(&V)", "Fish && Chips(&F)", "&Cod", "View(V)/Fish & Chips(F)/Cod"},
};

std::vector<WPARAM> g_commands;

LRESULT CALLBACK RecordingHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        g_commands.push_back(wParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

class BindingPathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        standin::reset();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = RecordingHostProc;
        windowClass.lpszClassName = "BindingPathsHost";
        RegisterClassA(&windowClass);
        m_host = CreateWindowExA(0, "BindingPathsHost", "Untitled - SketchUp",
                                 WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr, nullptr,
                                 nullptr);
        g_extensionState.hostWindow = m_host;
        g_commands.clear();
    }

    void TearDown() override
    {
        wxMenuCmd::s_commandMenuBar = nullptr;
        g_extensionState.hostWindow = nullptr;
        standin::reset();
    }

    void SetHostMenu(const PathCase& c)
    {
        HMENU bar = CreateMenu();
        HMENU top = CreatePopupMenu();
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(top), c.title);
        HMENU parent = top;
        if (c.branch) {
            parent = CreatePopupMenu();
            AppendMenuA(top, MF_POPUP, reinterpret_cast<UINT_PTR>(parent), c.branch);
        }
        AppendMenuA(parent, MF_STRING, kHostLeaf, c.leaf);
        SetMenu(m_host, bar);
    }

    HWND m_host = nullptr;
};

TEST_F(BindingPathsTest, TheCommandsOfTheMirrorRunTheHostsCommandsByTheirPaths)
{
    for (const PathCase& c : kPathCases) {
        SetHostMenu(c);
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "mirror");
        {
            MenuMirror mirror(frame);
            MenuCommandDispatch dispatch(&mirror);
            mirror.RefreshMenuMirror();
            wxKeyProfile profile;
            profile.ImportMenuCommands(mirror.m_mirrorMenuBar);
            const wxCmd* leaf = profile.GetCommand(profile.GetCommandCount() - 1);
            EXPECT_EQ(leaf->GetDescription().utf8_string(), c.path);
            EXPECT_EQ(mirror.LookupMenuId(leaf->GetDescription()), leaf->GetId()) << c.path;
            wxMenuCmd::s_commandMenuBar = mirror.m_mirrorMenuBar;
            EXPECT_EQ(wxMenuCmd::FindIdByMenuPath(leaf->GetDescription()), leaf->GetId())
                << c.path;
            g_commands.clear();
            EXPECT_EQ(dispatch.SendMenuAction(leaf->GetDescription()), 0) << c.path;
            EXPECT_EQ(g_commands, std::vector<WPARAM>{kHostLeaf}) << c.path;
        }
        frame->Destroy();
    }
}

} // namespace
