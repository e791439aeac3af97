// The toolkit bridge against the stand-in and the real toolkit: key messages to a toolkit
// window's native handle become its key events, the host's wait runs the toolkit's loop, a
// toolkit modal loop serves the host's messages, and unattended runs answer the toolkit's
// dialogs.
#include <gtest/gtest.h>

#include "host/ToolkitBridge.h"
#include "platform/standin.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/timer.h>

#include <functional>
#include <vector>

// The application object that wxTheApp points at while the tests run. It adds nothing to wxApp
// except a start that cannot fail.
class BridgeTestApp : public wxApp {
public:
    // Replaces wxApp's own OnInit, which would parse the command line. Returning true lets the
    // CallOnInit() check in main pass.
    bool OnInit() override { return true; }
};

namespace {

// The parts of a wxKeyEvent the tests compare, copied by value because the event object does not
// outlive its handler.
struct SeenKey {
    wxEventType type;
    wxUint32 rawCode;
    wxUint32 rawFlags;
    int keyCode;
    int modifiers;
};

// A frame that is attached to the bridge for exactly as long as it lives and records the key
// events it receives.
class KeyFrame : public wxFrame {
public:
    KeyFrame() : wxFrame(nullptr, wxID_ANY, "KeyFrame") { ToolkitBridge::AttachWindow(this); }
    // Detaching in this destructor runs before the wxFrame part is torn down, so the bridge still
    // gets a whole window.
    ~KeyFrame() override { ToolkitBridge::DetachWindow(this); }

    std::vector<SeenKey> m_seen;
    bool m_take = true;

private:
    // Serves both event types, which is why the type is stored with each record.
    void OnKey(wxKeyEvent& event)
    {
        m_seen.push_back({event.GetEventType(), event.GetRawKeyCode(), event.GetRawKeyFlags(),
                          event.GetKeyCode(), event.GetModifiers()});
        // A handler that does not call Skip() ends the processing of its event, so m_take decides
        // whether the key counts as handled.
        if (!m_take)
            event.Skip();
    }

    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(KeyFrame, wxFrame)
    EVT_KEY_DOWN(KeyFrame::OnKey)
    EVT_KEY_UP(KeyFrame::OnKey)
wxEND_EVENT_TABLE()

void SetModifiers(bool shift, bool control, bool alt)
{
    // SetKeyboardState replaces all 256 entries, so the zeroed array also releases keys that an
    // earlier call held down.
    BYTE keys[256] = {};
    // The high bit, 0x80, marks a key as down.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = control ? 0x80 : 0;
    keys[VK_MENU] = alt ? 0x80 : 0;
    SetKeyboardState(keys);
}

// A stand-in window whose WM_TIMER runs an action: the host's side of the loop tests.
std::function<void()> s_onTimer;

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        // A Win32 timer repeats until it is killed. Killing it before the action makes it fire
        // once, even if the action pumps messages itself.
        KillTimer(window, wParam);
        // Calling an empty std::function throws, and s_onTimer is empty outside the modal loop
        // tests.
        if (s_onTimer)
            s_onTimer();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Registers the class and creates the window on the first call, then returns the same window, so
// that each test names its timers by id on one shared window.
HWND TimerWindow()
{
    static HWND window = nullptr;
    if (!window) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = TimerWindowProc;
        windowClass.lpszClassName = "BridgeTestTimers";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, "BridgeTestTimers", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 nullptr, nullptr);
    }
    return window;
}

// A toolkit timer that runs a function. Overriding Notify() takes the place of the timer event
// wxTimer would otherwise send.
class OneShot : public wxTimer {
public:
    explicit OneShot(std::function<void()> action) : m_action(std::move(action)) {}
    void Notify() override { m_action(); }

private:
    std::function<void()> m_action;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BridgeTestApp);

// Shift and Ctrl come from the thread's key state, Alt from the message's context bit, as the
// Windows port gives them: Alt's own press counts Alt though the state shows it up until the
// press is retrieved, and its release does not, though the state still shows it down.
TEST(ToolkitBridgeTest, KeyMessagesBecomeKeyEventsOfTheWindow)
{
    struct Case {
        UINT message;
        WPARAM vk;
        LPARAM flags;
        bool shift, control, alt;  // the thread's key state
        wxEventType type;
        int keyCode;
        int modifiers;
    };
    // Bit 29 of a key message's lParam, the context code, which is set while Alt is held.
    const LPARAM kAltContext = 0x20000000;
    // Raw code and flags must come through unchanged even where the key code is WXK_NONE, as for
    // VK_LEFT. In the last row the key state has Ctrl and Alt down but bit 29 is clear, so the
    // event carries Ctrl alone.
    const Case cases[] = {
        {WM_KEYDOWN, 'A', 0x001E0001, false, false, false, wxEVT_KEY_DOWN, 'A', wxMOD_NONE},
        {WM_KEYUP, 'A', 0xC01E0001, true, false, false, wxEVT_KEY_UP, 'A', wxMOD_SHIFT},
        {WM_KEYDOWN, VK_F5, 0x003F0001, false, true, false, wxEVT_KEY_DOWN, WXK_F5, wxMOD_CONTROL},
        {WM_SYSKEYDOWN, '7', kAltContext | 0x00080001, false, false, true, wxEVT_KEY_DOWN, '7', wxMOD_ALT},
        {WM_SYSKEYUP, VK_RETURN, kAltContext | 0xC01C0001, true, true, true, wxEVT_KEY_UP, WXK_RETURN,
         wxMOD_SHIFT | wxMOD_CONTROL | wxMOD_ALT},
        {WM_KEYDOWN, VK_LEFT, 0x014B0001, false, false, false, wxEVT_KEY_DOWN, WXK_NONE, wxMOD_NONE},
        {WM_SYSKEYDOWN, VK_MENU, kAltContext | 0x00380001, false, false, false, wxEVT_KEY_DOWN, WXK_NONE, wxMOD_ALT},
        {WM_SYSKEYUP, VK_MENU, 0xC0380001, false, false, true, wxEVT_KEY_UP, WXK_NONE, wxMOD_NONE},
        {WM_KEYDOWN, 'B', 0x00300001, false, true, true, wxEVT_KEY_DOWN, 'B', wxMOD_CONTROL},
    };
    KeyFrame frame;
    HWND handle = ToolkitBridge::WindowHandle(&frame);
    ASSERT_NE(nullptr, handle);
    for (const Case& c : cases) {
        // The modifiers are read from the key state while the message is handled, so the state has
        // to be set before sending.
        SetModifiers(c.shift, c.control, c.alt);
        frame.m_seen.clear();
        // SendMessageA returns after the window has handled the message, so m_seen is already
        // filled on the next line.
        EXPECT_EQ(0, SendMessageA(handle, c.message, c.vk, c.flags));
        ASSERT_EQ(1u, frame.m_seen.size()) << "message " << c.message;
        const SeenKey& seen = frame.m_seen[0];
        EXPECT_EQ(c.type, seen.type);
        EXPECT_EQ(c.vk, seen.rawCode);
        // lParam is a signed, pointer-sized value. The cast brings it to the 32 bits the event
        // stores.
        EXPECT_EQ(static_cast<wxUint32>(c.flags), seen.rawFlags);
        EXPECT_EQ(c.keyCode, seen.keyCode) << "vk " << c.vk;
        EXPECT_EQ(c.modifiers, seen.modifiers) << "vk " << c.vk;
    }
    // The key state belongs to the thread and outlasts this test, so the modifiers are released
    // for the tests that follow.
    SetModifiers(false, false, false);
}

TEST(ToolkitBridgeTest, OnlyAttachedWindowsHaveAHandleAndDetachingDestroysIt)
{
    // Declared outside the block so that the handle can still be examined after the frame's
    // destructor has detached it.
    HWND handle = nullptr;
    {
        KeyFrame frame;
        handle = ToolkitBridge::WindowHandle(&frame);
        EXPECT_TRUE(IsWindow(handle));
        wxFrame plain(nullptr, wxID_ANY, "plain");
        EXPECT_EQ(nullptr, ToolkitBridge::WindowHandle(&plain));
    }
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(nullptr, ToolkitBridge::WindowHandle(nullptr));
}

TEST(ToolkitBridgeTest, TheHostsWaitRunsTheToolkitsTimers)
{
    int toolkitTicks = 0;
    OneShot toolkitTimer([&] { ++toolkitTicks; });
    toolkitTimer.StartOnce(20);
    // The host's timer is due at 500 ms and the toolkit's at 20 ms, so the toolkit's must fire
    // while GetMessageA is still waiting.
    SetTimer(TimerWindow(), 1, 500, nullptr);
    MSG message = {};
    // GetMessageA returns 0 for WM_QUIT and -1 for an error, so a value above 0 means an ordinary
    // message.
    ASSERT_GT(GetMessageA(&message, nullptr, 0, 0), 0);
    EXPECT_EQ(WM_TIMER, message.message) << "the host retrieves its own message";
    EXPECT_EQ(1, toolkitTicks) << "the toolkit's timer ran while the host waited";
}

TEST(ToolkitBridgeTest, AToolkitModalLoopServesTheHostsMessages)
{
    wxDialog dialog(nullptr, wxID_ANY, "modal");
    s_onTimer = [&] { dialog.EndModal(wxID_OK); };
    // Ends the dialog with another result after 3 seconds, so a modal loop that ignores host
    // messages fails the test instead of hanging it.
    OneShot giveUp([&] { dialog.EndModal(wxID_CANCEL); });
    giveUp.StartOnce(3000);
    SetTimer(TimerWindow(), 2, 50, nullptr);
    EXPECT_EQ(wxID_OK, dialog.ShowModal());
    // The action refers to the local dialog, so it must not stay behind when the dialog is gone.
    s_onTimer = nullptr;
}

// A host loop that runs inside a toolkit modal loop (a script pumping from a dialog's callback)
// gets the host's messages itself; the modal loop must not dispatch them behind its back.
TEST(ToolkitBridgeTest, AHostLoopInsideAModalLoopRetrievesItsOwnMessages)
{
    wxDialog dialog(nullptr, wxID_ANY, "modal");
    int timersDispatched = 0;
    MSG retrieved = {};
    // Runs when the modal loop dispatches timer 3. It then starts timer 4 and waits for it in a
    // loop of its own.
    s_onTimer = [&] {
        ++timersDispatched;
        SetTimer(TimerWindow(), 4, 50, nullptr);
        GetMessageA(&retrieved, nullptr, 0, 0);
        dialog.EndModal(wxID_OK);
    };
    OneShot giveUp([&] { dialog.EndModal(wxID_CANCEL); });
    giveUp.StartOnce(3000);
    SetTimer(TimerWindow(), 3, 20, nullptr);
    EXPECT_EQ(wxID_OK, dialog.ShowModal());
    // Had the modal loop dispatched timer 4, TimerWindowProc would have run the action again and
    // the count would be 2.
    EXPECT_EQ(1, timersDispatched);
    EXPECT_EQ(static_cast<UINT>(WM_TIMER), retrieved.message);
    EXPECT_EQ(4u, retrieved.wParam);
    // Timer 4 was retrieved but not dispatched, so TimerWindowProc has not killed it.
    KillTimer(TimerWindow(), 4);
    s_onTimer = nullptr;
}

TEST(ToolkitBridgeTest, UnattendedMessageBoxesGetTheirDefaultAnswerAndAreJournaled)
{
    ASSERT_TRUE(standin::unattended());
    struct Case {
        long style;
        int answer;
    };
    // Without a default flag the answer is OK or Yes. wxNO_DEFAULT and wxCANCEL_DEFAULT move it to
    // the button they name.
    const Case cases[] = {
        {wxOK, wxOK},
        {wxYES_NO, wxYES},
        {wxYES_NO | wxNO_DEFAULT, wxNO},
        {wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT, wxCANCEL},
        {wxOK | wxCANCEL, wxOK},
        {wxOK | wxCANCEL | wxCANCEL_DEFAULT, wxCANCEL},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that one entry afterwards means this box was journaled exactly
        // once.
        standin::clear_journal();
        EXPECT_EQ(c.answer, wxMessageBox(wxString::FromUTF8("T\xc3\xa9xt"), "Caption", c.style)) << "style " << c.style;
        ASSERT_EQ(1u, standin::journal().size());
        const standin::JournalEntry& entry = standin::journal()[0];
        EXPECT_EQ(standin::JournalKind::MessageBox, entry.kind);
        EXPECT_EQ("Caption", entry.caption);
        EXPECT_EQ("T\xc3\xa9xt", entry.text);
    }
}

TEST(ToolkitBridgeTest, UnattendedNameDialogsAreCancelled)
{
    wxTextEntryDialog dialog(nullptr, "Name?", "Caption", "value");
    EXPECT_EQ(wxID_CANCEL, dialog.ShowModal());
}

TEST(ToolkitBridgeTest, TheMousePositionIsTheHostDesktops)
{
    SetCursorPos(123, 456);
    EXPECT_EQ(wxPoint(123, 456), ToolkitBridge::MousePosition());
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The bridge is installed before wxEntryStart, so it is in place when the toolkit starts up.
    ToolkitBridge::Install();
    int toolkitArgc = 0;
    // wxEntryStart creates the application object and CallOnInit runs its OnInit. The toolkit sees
    // no arguments, as those went to GoogleTest.
    if (!wxEntryStart(toolkitArgc, static_cast<char**>(nullptr)) || !wxTheApp->CallOnInit())
        return 1;
    const int result = RUN_ALL_TESTS();
    ToolkitBridge::Uninstall();
    return result;
}
