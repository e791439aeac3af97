/*
 * Types keys through the X server and runs the event loop by hand, since no main loop runs during
 * a test. Press and Type settle briefly after sending; slower effects are left to WaitFor, on
 * which Focus and SetNumLock also build.
 */
#include "tests/dialog/RealInput.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace RealInput {

namespace {

// Long enough for the X server's round trip; what arrives later is waited for by the tests.
const int kSettleMs = 60;

void Settle()
{
    wxMilliSleep(kSettleMs);
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
}

} // namespace

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    // Only the sleeps are counted, so slow handlers stretch the real time. With zero milliseconds
    // the condition is just tested once.
    for (int waited = 0; waited < milliseconds; waited += 10) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        if (condition())
            return true;
        wxMilliSleep(10);
    }
    return condition();
}

bool Focus(wxWindow* window)
{
    wxWindow* top = wxGetTopLevelParent(window);
    if (!WaitFor([top] { return top->IsShownOnScreen(); }))
        return false;
    GdkWindow* native = gtk_widget_get_window(top->GetHandle());
    if (!WaitFor([native] { return native && gdk_window_is_viewable(native); }))
        return false;
    // The top-level window must be viewable first, as X refuses the focus to an unmapped one.
    gdk_window_focus(native, GDK_CURRENT_TIME);
    window->SetFocus();
    return WaitFor([top, window] {
        return gtk_window_is_active(GTK_WINDOW(top->GetHandle())) &&
               wxWindow::FindFocus() == window;
    });
}

void Press(int keyCode, int modifiers)
{
    wxUIActionSimulator().Char(keyCode, modifiers);
    Settle();
}

void Type(const char* text)
{
    wxUIActionSimulator().Text(text);
    Settle();
}

bool NumLockOn()
{
    return gdk_keymap_get_num_lock_state(gdk_keymap_get_for_display(gdk_display_get_default()));
}

bool SetNumLock(bool on)
{
    // The key toggles, so it is pressed only when the state differs.
    if (NumLockOn() != on)
        Press(WXK_NUMLOCK);
    return WaitFor([on] { return NumLockOn() == on; });
}

} // namespace RealInput
