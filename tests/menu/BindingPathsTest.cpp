// The menu paths that the key binding model makes of the mirror, which the user command file
// hands to TWSendMenuAction, lead back through the mirror to the host's command: labels with a
// trailing "(&X)" mnemonic or an escaped "&&" read alike in both layers.
#include "bindings/MenuPathIndex.h"
#include "bindings/UserCommandFile.h"
#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfile.h"
#include "bindings/wxKeyProfileArray.h"
#include "bindings/wxMenuCmd.h"
#include "host/ExtensionState.h"
#include "host/ToolkitBridge.h"
#include "menu/MenuCommandDispatch.h"
#include "menu/MenuMirror.h"
#include "platform/standin.h"
#include "tests/bindings/LabelPathCases.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/menu.h>

#include <vector>

// No key macro is played here: every path sent must verify.
HWND ToolkitBridge::WindowHandle(const wxWindow*)
{
    return nullptr;
}

namespace {

// The host's own identifier for the one command in each test menu. The mirror derives its
// identifiers from menu paths, so seeing 700 arrive shows that a mirror command was translated
// back to the host's.
const UINT kHostLeaf = 700;

// Global because a window procedure is a plain function and cannot reach the fixture.
std::vector<WPARAM> g_commands;

LRESULT CALLBACK RecordingHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A menu command carries its identifier in the low word of wParam and 0 in the high word, so
    // the whole value can be compared with kHostLeaf.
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
        // The mirror is constructed with a frame only; it finds the host's menu through this
        // global.
        g_extensionState.hostWindow = m_host;
        g_commands.clear();
    }

    void TearDown() override
    {
        // Both statics point into objects local to a test body. A failed ASSERT returns from the
        // body early, so they are cleared here as well, before another test can follow them.
        wxMenuCmd::s_commandMenuBar = nullptr;
        wxMenuCmd::s_commandIndex = nullptr;
        g_extensionState.hostWindow = nullptr;
        standin::reset();
    }

    // Gives the host a new bar with a single command: title/leaf, or title/branch/leaf when the
    // case has a branch. A null branch puts the leaf directly below the title.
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
            // The inner scope ends the mirror before its frame is destroyed.
            MenuMirror mirror(frame);
            MenuCommandDispatch dispatch(&mirror);
            mirror.RefreshMenuMirror();
            wxKeyProfile profile;
            profile.ImportMenuCommands(mirror.m_mirrorMenuBar);
            // The host's single command is expected last in the import; the description check
            // below confirms that it is the leaf.
            const wxCmd* leaf = profile.GetCommand(profile.GetCommandCount() - 1);
            EXPECT_EQ(leaf->GetDescription().utf8_string(), c.path);
            EXPECT_EQ(mirror.LookupMenuId(leaf->GetDescription()), leaf->GetId()) << c.path;
            // FindIdByMenuPath is static and takes no bar, so the bar to search is set first.
            wxMenuCmd::s_commandMenuBar = mirror.m_mirrorMenuBar;
            EXPECT_EQ(wxMenuCmd::FindIdByMenuPath(leaf->GetDescription()), leaf->GetId())
                << c.path;
            g_commands.clear();
            EXPECT_EQ(dispatch.SendMenuAction(leaf->GetDescription()), 0) << c.path;
            // No message loop runs in between, so the command must have reached the host before
            // SendMenuAction returned, exactly once and under the host's identifier.
            EXPECT_EQ(g_commands, std::vector<WPARAM>{kHostLeaf}) << c.path;
        }
        frame->Destroy();
    }
}

// The reader of the user command file resolves its paths through the mirror's own labels and
// identifiers, which answer as an index made of the mirror's bar does.
TEST_F(BindingPathsTest, TheMirrorFindsWhatAnIndexOfItsBarFinds)
{
    const wxString file = wxFileName::CreateTempFileName("tw-binding-paths");
    // Has to precede the reading: the cast to wxMenuCmd further down relies on commands of this
    // type being made by this factory.
    wxCmd::DeclareCommandType(kMenuCmdType, wxMenuCmd::CreateNew);
    for (const LabelPathCase& c : kLabelPathCases) {
        SetHostMenu(c);
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "mirror");
        {
            MenuMirror mirror(frame);
            mirror.RefreshMenuMirror();
            const MenuPathIndex index(mirror.m_mirrorMenuBar);
            const wxString path = wxString::FromUTF8(c.path);
            const wxString title = path.BeforeFirst('/');
            // For the path "Edit/Copy" under the title "&Edit" the probes include
            // "Edit/Copy/More", "Edit/", "Edit//Copy", "&Edit/Copy" and "EDIT/COPY". Only
            // agreement is required: both finders give the same item, or both give null.
            for (const wxString& probe : {path, path + " \t", path + "/More", title, title + "/",
                                          title + "//" + path.AfterLast('/'), "Nothing/" + path,
                                          wxString(c.title) + "/" + path.AfterFirst('/'),
                                          path.Upper(), wxString()}) {
                EXPECT_EQ(mirror.FindByPath(probe), index.FindByPath(probe))
                    << probe.utf8_string();
            }
            const wxMenuItem* leaf = mirror.FindByPath(path);
            ASSERT_NE(leaf, nullptr) << c.path;
            for (int id : {leaf->GetId(), leaf->GetId() + 1, 0})
                EXPECT_EQ(mirror.FindById(id), index.FindById(id)) << c.path << " " << id;
            const std::wstring last = path.AfterLast('/').ToStdWstring();
            EXPECT_TRUE(mirror.HasLabel(leaf, last)) << c.path;
            EXPECT_FALSE(mirror.HasLabel(leaf, last + L" ")) << c.path;

            wxMenuCmd::s_commandMenuBar = mirror.m_mirrorMenuBar;
            wxKeyProfileArray written;
            wxKeyProfile* profile = new wxKeyProfile("Primary");
            profile->ImportMenuCommands(mirror.m_mirrorMenuBar);
            // Only the leaf gets a shortcut, and the profile read back must hold exactly one
            // command.
            profile->GetCommand(profile->GetCommandCount() - 1)->AddShortcut("k");
            written.Add(profile);
            ASSERT_TRUE(WriteUserCommandFile(written, file));
            // Set only after writing, so that the reader meets an index already in place and must
            // use it without replacing or clearing it.
            wxMenuCmd::s_commandIndex = &mirror;
            wxKeyProfileArray read;
            ASSERT_TRUE(ReadUserCommandFile(read, file)) << c.path;
            EXPECT_EQ(wxMenuCmd::s_commandIndex, &mirror) << "the reader leaves the kept index";
            ASSERT_EQ(read.Item(0)->GetCommandCount(), 1);
            const wxMenuCmd* command = static_cast<wxMenuCmd*>(read.Item(0)->GetCommand(0));
            // Compares pointers: the command must hold the mirror's own item, not merely one with
            // an equal label.
            EXPECT_EQ(command->GetMenuItem(), leaf) << c.path;
            EXPECT_EQ(command->GetDescription(), path);
            // The mirror ends with this scope, and the next case writes its file before setting
            // the index again.
            wxMenuCmd::s_commandIndex = nullptr;
        }
        frame->Destroy();
    }
    wxRemoveFile(file);
}

} // namespace
