// The methods with which a script acts on the host or asks about it.

#include <math.h>

#include "host/ExtensionState.h"
#include "host/HiddenFrame.h"
#include "host/ObjectTimers.h"
#include "host/ToolkitBridge.h"
#include "host/VersionInfo.h"
#include "ruby/RubyMethods.h"
#include "ruby/RubyText.h"

namespace {

HiddenFrame* Frame()
{
    return g_extensionState.hiddenFrame;
}

// NaN has no number of milliseconds, and raises as Ruby's own conversions of it to an Integer
// do; every other number of seconds gives an interval the native timer takes.
int TimerMilliseconds(VALUE seconds)
{
    const double value = rb_num2dbl(seconds);
    if (isnan(value))
        rb_raise(rb_eFloatDomainError, "NaN");
    return ObjectTimers::IntervalOf(value);
}

// An Integer counts whole: through a long, which has 32 bits on Win64, 2**32 would be 0 there.
// Any other number is truncated, as conversions to an Integer do.
bool FreezeRequested(VALUE flag)
{
    if (FIXNUM_P(flag) || RB_TYPE_P(flag, T_BIGNUM))
        return flag != INT2FIX(0);
    return rb_num2ll(flag) != 0;
}

// Without a view only the foreground counts: while another application is in front this
// thread has no focus, which must not pass for the missing view having it.
bool SketchUpHasFocus()
{
    const HWND view = g_extensionState.viewWindow;
    return (view && GetFocus() == view) || GetForegroundWindow() == g_extensionState.hostWindow;
}

}  // namespace

VALUE MethodLogit(VALUE, VALUE)
{
    return INT2FIX(0);
}

VALUE MethodGetMousePosition(VALUE)
{
    const wxPoint position = ToolkitBridge::MousePosition();
    return rb_ary_new_from_args(2, rb_int2inum(position.x), rb_int2inum(position.y));
}

VALUE MethodTWTimerStart(VALUE self, VALUE seconds)
{
    Frame()->StartObjectTimer(self, TimerMilliseconds(seconds));
    return Qfalse;
}

VALUE MethodTWTimerStop(VALUE self)
{
    return Frame()->StopObjectTimer(self) ? Qtrue : Qfalse;
}

VALUE MethodTWGetVersion(VALUE)
{
    const VersionInfo* version = g_extensionState.versionInfo;
    return RubyString(version ? version->GetText() : wxString());
}

VALUE MethodTWWinFreeze(VALUE, VALUE flag)
{
    SendMessageA(g_extensionState.hostWindow, WM_SETREDRAW, FreezeRequested(flag) ? FALSE : TRUE, 0);
    return flag;
}

VALUE MethodTWSetFocusSketchUp(VALUE)
{
    if (SketchUpHasFocus())
        return Qtrue;
    EnableWindow(g_extensionState.hostWindow, TRUE);
    EnableWindow(g_extensionState.viewWindow, TRUE);
    SetForegroundWindow(g_extensionState.hostWindow);
    SetFocus(g_extensionState.viewWindow);
    return SketchUpHasFocus() ? Qtrue : Qfalse;
}
