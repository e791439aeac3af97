// Every call from the extension into the script: each registered object is probed with
// respond_to? and then called, both protected, so that no Ruby exception ever unwinds through
// the host's hook and window procedures. A result other than false counts as handled.
#pragma once

#include <wx/string.h>

#include <ruby.h>

class RubyClassHandler;

// Which mouse callback a button message calls.
enum MouseButtonEvent {
    kMouseNone = 0,
    kMouseRightDown = 1,
    kMouseLeftDown = 2,
    kMouseMiddleDown = 3,
    kMouseRightUp = 4,
    kMouseLeftUp = 5,
    kMouseMiddleUp = 6,
};

// True when the object responds to the method; a probe that raises removes the object.
bool ProbeObject(RubyClassHandler& handler, VALUE obj, ID method);

bool DispatchKeyDown(RubyClassHandler& handler, int keyCode, int repeat, int modifiers);
bool DispatchKeyUp(RubyClassHandler& handler, int keyCode, int repeat, int modifiers);
bool DispatchMouse(RubyClassHandler& handler, MouseButtonEvent kind, int modifiers, int x, int y);
bool DispatchMenuSelected(RubyClassHandler& handler, unsigned int menuId, const wxString& label);
// Calls OnTWTimerEvent on the registered entries that are the key, and on no other object.
void DispatchTimer(RubyClassHandler& handler, VALUE key);
