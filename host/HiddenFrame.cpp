#include "host/HiddenFrame.h"

#include <algorithm>

#include "bindings/KeyConfigurationFlow.h"
#include "bindings/wxMenuCmd.h"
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
      m_timers(100),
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

namespace {

// The user command file's paths resolve through the mirror's own labels and identifiers.
class MirrorLookup {
public:
    explicit MirrorLookup(const MenuMirror* mirror) { wxMenuCmd::s_commandIndex = mirror; }
    ~MirrorLookup() { wxMenuCmd::s_commandIndex = nullptr; }
};

} // namespace

int HiddenFrame::RunKeyConfiguration()
{
    const MirrorLookup lookup(m_menuMirror);
    return m_keyConfiguration->RunKeyConfiguration(this, g_extensionState.hostWindow,
                                                   ToolkitBridge::ModulePath());
}

int HiddenFrame::LoadUserProfiles(const wxString& path)
{
    const MirrorLookup lookup(m_menuMirror);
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

void HiddenFrame::StartObjectTimer(unsigned long key, int milliseconds)
{
    PauseTimers();
    m_timers[key] = std::max(milliseconds, 0);
    FireAndRearm();
}

bool HiddenFrame::StopObjectTimer(unsigned long key)
{
    if (m_timers.find(key) == m_timers.end())
        return false;
    PauseTimers();
    const bool removed = m_timers.erase(key) != 0;
    FireAndRearm();
    return removed;
}

void HiddenFrame::OnTimerTick(wxTimerEvent&)
{
    AgeTimers((wxGetLocalTimeMillis() - m_timerStarted).GetLo());
    FireAndRearm();
}

void HiddenFrame::PauseTimers()
{
    if (!m_timer->IsRunning())
        return;
    m_timer->Stop();
    AgeTimers((wxGetLocalTimeMillis() - m_timerStarted).GetLo());
}

// A clock that stepped backwards ages nothing rather than adding time.
void HiddenFrame::AgeTimers(int elapsed)
{
    if (elapsed <= 0)
        return;
    const size_t firstExpired = m_expiredTimers.size();
    for (ObjectTimerMap::iterator it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second - elapsed > 0)
            it->second -= elapsed;
        else
            m_expiredTimers.push_back(it->first);
    }
    for (size_t i = firstExpired; i < m_expiredTimers.size(); ++i)
        m_timers.erase(m_expiredTimers[i]);
}

void HiddenFrame::FireAndRearm()
{
    // Emptied before the first call: a handler that starts or stops timers sees only pending ones.
    wxVector<unsigned long> expired;
    expired.swap(m_expiredTimers);
    for (size_t i = 0; i < expired.size(); ++i) {
        if (m_handler)
            DispatchTimer(*m_handler, expired[i]);
    }
    if (m_timers.empty())
        return;
    int nearest = m_timers.begin()->second;
    for (ObjectTimerMap::const_iterator it = m_timers.begin(); it != m_timers.end(); ++it)
        nearest = std::min(nearest, it->second);
    // An interval below one millisecond is due at once, yet it still fires from the timer on
    // the loop's next turn, never from inside the call that armed it.
    m_timer->Start(std::max(nearest, 1), wxTIMER_ONE_SHOT);
    m_timerStarted = wxGetLocalTimeMillis();
}
