// The keyboard configuration flow over a frame's menus and a stand-in host window: the profiles
// it prepares from the user command file, the dialog it shows, what it saves and what it
// returns. The dialog runs its real modal loop; a modal-dialog hook acts in it as a user would.
#include "tests/dialog/PanelHarness.h"

#include "bindings/KeyConfigurationFlow.h"
#include "bindings/UserCommandFile.h"
#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfileArray.h"
#include "bindings/wxMenuCmd.h"

#include "platform/win32.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <unistd.h>

#include <vector>

namespace {

using Panel = wxKeyConfigPanel;

// What the open dialog showed before the user acted.
struct Seen {
    bool opened = false;
    wxString title;
    bool hostEnabled = true;
    bool profileRowShown = true;
    wxSize size;
    wxSize layoutMinimum;
    wxString profileName;
    wxString profileDescription;
    wxArrayString copyShortcuts;   // listed when Edit/Copy is selected
    wxArrayString messages;        // of the message boxes, each answered with OK
};

// Acts in the key binder dialog once its modal loop runs: selects Edit/Copy, adds the key text
// (when there is one) and clicks the closing button.
class DialogUser : public wxModalDialogHook {
public:
    DialogUser(HWND host, const wxString& keyText, int closeWith)
        : m_host(host), m_keyText(keyText), m_closeWith(closeWith)
    {
        Register();
    }

    const Seen& Shown() const { return m_seen; }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (wxMessageDialog* box = wxDynamicCast(dialog, wxMessageDialog)) {
            m_seen.messages.Add(box->GetMessage());
            return wxID_OK;
        }
        Panel* panel = wxDynamicCast(dialog->FindWindow("wxKeyConfigPanel"), Panel);
        EXPECT_TRUE(panel) << "a dialog without the panel";
        if (!panel)
            return wxID_CANCEL;
        Record(dialog, panel);
        dialog->CallAfter([this, panel] { Act(panel); });
        return wxID_NONE;
    }

    void Exit(wxDialog*) override {}

private:
    void Record(wxDialog* dialog, Panel* panel)
    {
        m_seen.opened = true;
        m_seen.title = dialog->GetTitle();
        m_seen.hostEnabled = IsWindowEnabled(m_host);
        m_seen.profileRowShown = panel->FindWindow(Panel::kIdProfiles)->IsShown();
        m_seen.size = dialog->GetSize();
        m_seen.layoutMinimum = dialog->GetSizer()->GetMinSize();
        m_seen.profileName = panel->GetCurrentProfile()->GetName();
        m_seen.profileDescription = panel->GetCurrentProfile()->GetDescription();
    }

    void Act(Panel* panel)
    {
        wxTreeCtrl* tree = wxDynamicCast(panel->FindWindow(Panel::kIdCommands), wxTreeCtrl);
        const wxTreeItemId copy = FindTreeNode(tree, "Edit/Copy");
        if (copy.IsOk())
            tree->SelectItem(copy);
        m_seen.copyShortcuts =
            wxDynamicCast(panel->FindWindow(Panel::kIdShortcuts), wxListBox)->GetStrings();
        if (!m_keyText.empty()) {
            wxDynamicCast(panel->FindWindow(Panel::kIdKeyField), wxTextCtrl)->SetValue(m_keyText);
            ClickButton(panel, Panel::kIdAddKey);
        }
        ClickButton(panel, m_closeWith);
    }

    HWND m_host;
    wxString m_keyText;
    int m_closeWith;
    Seen m_seen;
};

struct Binding {
    int menuId;
    const char* key;
};

class FlowTest : public testing::Test {
protected:
    FlowTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "never shown")),
          folder(wxString::Format("%s/flow-test-%d", wxFileName::GetTempDir(), getpid()))
    {
        frame->SetMenuBar(PanelHarness::MakeMenuBar());
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = "FlowTestHost";
        RegisterClassA(&windowClass);
        host = CreateWindowExA(0, "FlowTestHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                               800, 600, nullptr, nullptr, nullptr, nullptr);
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(folder);
    }

    ~FlowTest() override
    {
        DestroyWindow(host);
        wxMenuCmd::s_commandMenuBar = nullptr;
        delete frame;
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    int Run() { return flow.RunKeyConfiguration(frame, host, folder + "/TapWire.so"); }
    wxString UserCommandFile() const { return folder + "/TapWire/UserKBCommands.rb"; }

    void WriteBindings(const std::vector<Binding>& bindings)
    {
        wxKeyProfileArray profiles;
        wxKeyProfile* profile = new wxKeyProfile("Written");
        profile->ImportMenuCommands(frame->GetMenuBar());
        for (const Binding& binding : bindings)
            profile->FindCommandById(binding.menuId)->AddShortcut(binding.key);
        profiles.Add(profile);
        wxFileName::Mkdir(folder + "/TapWire");
        ASSERT_TRUE(WriteUserCommandFile(profiles, UserCommandFile()));
    }

    // The shortcuts of a command as the file binds them, read as the flow reads it.
    wxArrayString SavedShortcutsOf(int menuId) const
    {
        wxKeyProfileArray profiles;
        if (!ReadUserCommandFile(profiles, UserCommandFile()))
            return wxArrayString();
        return ShortcutTexts(profiles.Item(0)->FindCommandById(menuId));
    }

    wxString FileBytes() const
    {
        wxString bytes;
        wxFFile(UserCommandFile(), "rb").ReadAll(&bytes, wxConvISO8859_1);
        return bytes;
    }

    void ExpectHostGivenBack() const
    {
        EXPECT_TRUE(IsWindowEnabled(host));
        EXPECT_EQ(host, GetFocus());
    }

    wxFrame* frame;
    HWND host;
    wxString folder;
    KeyConfigurationFlow flow;
};

TEST_F(FlowTest, WithoutAMenuBarNothingIsShownAndNothingChanges)
{
    wxMenuBar* bar = frame->GetMenuBar();
    frame->SetMenuBar(nullptr);
    delete bar;
    DialogUser user(host, "", wxID_APPLY);
    EXPECT_EQ(0, Run());
    EXPECT_FALSE(user.Shown().opened);
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_FALSE(wxFileName::DirExists(folder + "/TapWire"));
}

// The dialog is centred at 1.3 times the layout's minimum width and then made 100 pixels
// narrower, with the profile row hidden; the host is disabled underneath.
TEST_F(FlowTest, ShowsTheDialogOverTheDisabledHost)
{
    WriteBindings({{kMenuCopy, "c"}, {kMenuSave, "s"}});
    DialogUser user(host, "", wxID_CANCEL);
    Run();
    const Seen& seen = user.Shown();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ("User Keyboard Commands", seen.title);
    EXPECT_FALSE(seen.hostEnabled);
    EXPECT_FALSE(seen.profileRowShown);
    EXPECT_EQ(static_cast<int>(seen.layoutMinimum.x * 1.3) - 100, seen.size.x);
    EXPECT_EQ(static_cast<int>(seen.layoutMinimum.y * 1.1), seen.size.y);
    EXPECT_EQ(Texts({"c"}), seen.copyShortcuts) << "the commands read come before the menu's";
    ExpectHostGivenBack();
}

TEST_F(FlowTest, WithoutAFileThePrimaryProfileOfTheMenusIsOffered)
{
    DialogUser user(host, "", wxID_CANCEL);
    EXPECT_EQ(0, Run());
    EXPECT_EQ("Primary", user.Shown().profileName);
    EXPECT_EQ("Primary Keyprofile", user.Shown().profileDescription);
    EXPECT_TRUE(user.Shown().copyShortcuts.empty());
    EXPECT_FALSE(wxFileName::Exists(folder + "/TapWire")) << "reading made the file or folder";
}

// A link to a folder has no bytes to read, and the rename of a write would replace the link.
TEST_F(FlowTest, AFileThatCannotBeReadIsReportedAndKeptOnApply)
{
    wxFileName::Mkdir(folder + "/TapWire");
    wxFileName::Mkdir(folder + "/elsewhere");
    ASSERT_EQ(0, symlink((folder + "/elsewhere").fn_str(), UserCommandFile().fn_str()));
    DialogUser user(host, "q", wxID_APPLY);
    EXPECT_EQ(KeyConfigurationFlow::kNothingSaved, Run());
    ASSERT_TRUE(user.Shown().opened);
    EXPECT_EQ(wxArrayString(1, "The user command file\n" + UserCommandFile() +
                                   "\ncould not be read. It is kept as it is: changes made in "
                                   "this dialog are not saved."),
              user.Shown().messages);
    EXPECT_TRUE(wxFileName::Exists(UserCommandFile(), wxFILE_EXISTS_SYMLINK));
    EXPECT_TRUE(wxFileName::DirExists(folder + "/elsewhere"));
    ExpectHostGivenBack();
}

// A folder where the writer's temporary file must go makes the new file impossible to write,
// as a file held open elsewhere makes it impossible to replace: the user learns it as the
// dialog closes, and the result tells the caller that nothing was saved.
TEST_F(FlowTest, ASaveThatFailsIsReportedAtOnceAndSavesNothing)
{
    WriteBindings({{kMenuCopy, "c"}});
    const wxString before = FileBytes();
    const wxString blocker = wxString::Format("%s.%d.new", UserCommandFile(), getpid());
    ASSERT_TRUE(wxFileName::Mkdir(blocker + "/inside", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    {
        DialogUser user(host, "q", wxID_APPLY);
        EXPECT_EQ(KeyConfigurationFlow::kNothingSaved, Run());
        EXPECT_EQ(wxArrayString(1, "The user command file\n" + UserCommandFile() +
                                       "\ncould not be saved. It is kept as it was: changes "
                                       "made in this dialog are not saved."),
                  user.Shown().messages);
    }
    EXPECT_EQ(before, FileBytes());
    ExpectHostGivenBack();
    // Nothing of the failure is left to show up later.
    wxFileName::Rmdir(blocker, wxPATH_RMDIR_RECURSIVE);
    DialogUser again(host, "", wxID_CANCEL);
    EXPECT_EQ(0, Run());
    EXPECT_TRUE(again.Shown().messages.empty());
}

// Without the library's own path nothing is written anywhere, the working folder included.
TEST_F(FlowTest, WithoutTheLibrarysPathNothingIsSaved)
{
    const wxString savedCwd = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(folder));
    DialogUser user(host, "q", wxID_APPLY);
    const int result = flow.RunKeyConfiguration(frame, host, wxString());
    wxSetWorkingDirectory(savedCwd);
    EXPECT_EQ(KeyConfigurationFlow::kNothingSaved, result);
    EXPECT_EQ(1u, user.Shown().messages.size());
    wxArrayString entries;
    EXPECT_EQ(0u, wxDir::GetAllFiles(folder, &entries, "", wxDIR_FILES | wxDIR_DIRS));
    ExpectHostGivenBack();
}

struct ApplyCase {
    std::vector<Binding> written;   // none: no file
    const char* added;              // the key text added to Edit/Copy, "" for none
    int result;
    std::vector<const char*> savedCopyShortcuts;
};

void PrintTo(const ApplyCase& c, std::ostream* out)
{
    *out << c.written.size() << " bindings written, \"" << c.added << "\" added";
}

class ApplyTest : public FlowTest, public testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyTest, RewritesTheFileAndCountsItsShortcuts)
{
    const ApplyCase& c = GetParam();
    if (!c.written.empty())
        WriteBindings(c.written);
    DialogUser user(host, c.added, wxID_APPLY);
    EXPECT_EQ(c.result, Run());
    ASSERT_TRUE(wxFileName::FileExists(UserCommandFile()));
    EXPECT_EQ(Texts(c.savedCopyShortcuts), SavedShortcutsOf(kMenuCopy));
    ExpectHostGivenBack();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ApplyTest,
    testing::Values(ApplyCase{{{kMenuCopy, "c"}, {kMenuSave, "s"}}, "q", 3, {"c", "q"}},
                    ApplyCase{{{kMenuCopy, "c"}, {kMenuSave, "s"}}, "", 2, {"c"}},
                    ApplyCase{{}, "q", 1, {"q"}},
                    ApplyCase{{}, "", 0, {}}));

// Each call starts from the file: a cancelled edit is gone at the next call.
TEST_F(FlowTest, CancelLeavesTheFileByteForByte)
{
    WriteBindings({{kMenuCopy, "c"}, {kMenuSave, "s"}});
    const wxString before = FileBytes();
    {
        DialogUser user(host, "q", wxID_CANCEL);
        EXPECT_EQ(0, Run());
        ASSERT_TRUE(user.Shown().opened);
    }
    EXPECT_EQ(before, FileBytes());
    ExpectHostGivenBack();
    DialogUser again(host, "", wxID_CANCEL);
    EXPECT_EQ(0, Run());
    EXPECT_EQ(Texts({"c"}), again.Shown().copyShortcuts);
}

} // namespace
