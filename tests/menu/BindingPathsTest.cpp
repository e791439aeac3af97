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
#include "tests/bindings/LabelPathCases.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/log.h>

#include <vector>

// No key macro is played here: every path sent must verify.
HWND ToolkitBridge::WindowHandle(const wxWindow*)
{
    return nullptr;
}

namespace {

const UINT kHostLeaf = 700;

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
        // The menu walk's trace lines.
        wxLog::SetLogLevel(wxLOG_Info);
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

    void SetHostMenu(const LabelPathCase& c)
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
    for (const LabelPathCase& c : kLabelPathCases) {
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
