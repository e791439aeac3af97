#include "host/HiddenFrame.h"

#include <algorithm>

#include "bindings/KeyConfigurationFlow.h"
#include "host/ExtensionState.h"
#include "host/ToolkitBridge.h"
#include "menu/MenuCommandDispatch.h"
#include "menu/MenuMirror.h"
#include "menu/MirrorShortcuts.h"
#include "ruby/RubyDispatch.h"

namespace {

// Allocated during static initialisation, before the library entry creates the frame.
const int kIdTimer = wxNewId();

}  // namespace

wxBEGIN_EVENT_TABLE(HiddenFrame, wxFrame)
    EVT_CLOSE(HiddenFrame::OnCloseRequest)
    EVT_KEY_DOWN(HiddenFrame::OnKeyDownEvent)
    EVT_KEY_UP(HiddenFrame::OnKeyUpEvent)
    EVT_TIMER(kIdTimer, HiddenFrame::OnTimerTick)
wxEND_EVENT_TABLE()

HiddenFrame::HiddenFrame(wxWindow* parent, wxWindowID id, const wxString& title)
    : m_keyHandled(false),
      m_handler(nullptr),
      m_timer(nullptr),
      m_timerStarted(-1),
      m_menuMirror(nullptr),
      m_menuDispatch(nullptr),
      m_keyConfiguration(new KeyConfigurationFlow)
{
    Create(parent, id, title, wxPoint(40, 900), wxDefaultSize, wxDEFAULT_FRAME_STYLE, "frame");
    m_timer = new wxTimer(this, kIdTimer);
    m_menuMirror = new MenuMirror(this);
    m_menuDispatch = new MenuCommandDispatch(m_menuMirror);
    ToolkitBridge::AttachWindow(this);
}

HiddenFrame::~HiddenFrame()
{
    if (m_timer->IsRunning())
        m_timer->Stop();
    delete m_timer;
    // The mirror bar is attached, so the frame deletes it after the mirror has gone.
    delete m_menuDispatch;
    delete m_menuMirror;
    delete m_keyConfiguration;
    ToolkitBridge::DetachWindow(this);
}

HWND HiddenFrame::GetHWND() const
{
    return ToolkitBridge::WindowHandle(this);
}

int HiddenFrame::LookupMenuId(const wxString& path)
{
    return m_menuMirror->LookupMenuId(path);
}

int HiddenFrame::SendMenuAction(const wxString& path)
{
    return m_menuDispatch->SendMenuAction(path);
}

int HiddenFrame::ProcessPendingMenuActions()
{
    return m_menuDispatch->ProcessPendingMenuActions();
}

wxMenuBar* HiddenFrame::MirrorMenuBar() const
{
    return m_menuMirror->m_mirrorMenuBar;
}

std::vector<MenuShortcut> HiddenFrame::MenuShortcuts()
{
    m_menuMirror->RefreshMenuMirror();
    return MirrorShortcuts::Collect(*m_menuMirror);
}

int HiddenFrame::RunKeyConfiguration()
{
    return m_keyConfiguration->RunKeyConfiguration(this, g_extensionState.hostWindow,
                                                   ToolkitBridge::ModulePath());
}

int HiddenFrame::LoadUserProfiles(const wxString& path)
{
    return m_keyConfiguration->LoadUserProfiles(path);
}

// A close request must neither close nor destroy the frame: only the detach does.
void HiddenFrame::OnCloseRequest(wxCloseEvent&)
{
}

// A relayed key ends here, taken or not (the event is never skipped): the default handling of a
// released Alt or F10 would enter a menu loop of this frame, which holds the mirror bar, and the
// keys after it would go there instead of to the host.
void HiddenFrame::OnKeyDownEvent(wxKeyEvent& event)
{
    bool handled = false;
    if (m_handler)
        handled = DispatchKeyDown(*m_handler, event.GetRawKeyCode(), 1, KeyModifiers(event));
    m_keyHandled = handled;
}

void HiddenFrame::OnKeyUpEvent(wxKeyEvent& event)
{
    bool handled = false;
    if (m_handler)
        handled = DispatchKeyUp(*m_handler, event.GetRawKeyCode(), 1, KeyModifiers(event));
    m_keyHandled = handled;
}

int HiddenFrame::KeyModifiers(const wxKeyEvent& event) const
{
    const int modifiers = event.GetModifiers();
    return ((modifiers & wxMOD_ALT) ? 32 : 0) | ((modifiers & wxMOD_CONTROL) ? 8 : 0) |
           ((modifiers & wxMOD_SHIFT) ? 4 : 0);
}

void HiddenFrame::StartObjectTimer(TimerKey key, int milliseconds)
{
    PauseTimers();
    m_timers.Start(key, milliseconds);
    FireAndRearm();
}

bool HiddenFrame::StopObjectTimer(TimerKey key)
{
    if (!m_timers.IsPending(key))
        return false;
    PauseTimers();
    const bool removed = m_timers.Remove(key);
    FireAndRearm();
    CancelObjectTimer(key);
    return removed;
}

// A native timer left armed for other keys ticks early at worst, and then re-arms.
void HiddenFrame::CancelObjectTimer(TimerKey key)
{
    m_timers.Cancel(key);
    if (!m_timers.HasPending() && m_timer->IsRunning())
        m_timer->Stop();
}

void HiddenFrame::OnTimerTick(wxTimerEvent&)
{
    AgeTimers();
    FireAndRearm();
}

void HiddenFrame::PauseTimers()
{
    if (!m_timer->IsRunning())
        return;
    m_timer->Stop();
    AgeTimers();
}

void HiddenFrame::AgeTimers()
{
    m_timers.Age((wxGetLocalTimeMillis() - m_timerStarted).GetValue());
}

void HiddenFrame::FireAndRearm()
{
    // Taken before the first call: a handler that starts or stops timers sees only pending ones.
    // Until all have fired, the keys still count, so that the collector keeps their objects.
    const std::vector<TimerKey> expired = m_timers.TakeExpired();
    for (const TimerKey key : expired) {
        if (m_handler)
            DispatchTimer(*m_handler, key);
    }
    m_timers.FinishFiring(expired.size());
    const int nearest = m_timers.Nearest();
    if (nearest < 0)
        return;
    // An interval below one millisecond is due at once, yet it still fires from the timer on
    // the loop's next turn, never from inside the call that armed it.
    m_timer->Start(std::max(nearest, 1), wxTIMER_ONE_SHOT);
    m_timerStarted = wxGetLocalTimeMillis();
}
