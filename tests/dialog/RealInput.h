// Real keyboard input through the X server (XTest, by way of wxUIActionSimulator), and the
// waiting it needs: the keys arrive as the toolkit's events only once the X server has passed
// them back and the event loop has run.
#pragma once

#include <functional>

class wxWindow;

namespace RealInput {

// Runs the event loop until the condition holds, at most the given time; the last result.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 3000);
// Gives the window's top-level window the X input focus (what a window manager does when the
// user activates it) and the window itself the toolkit's focus.
bool Focus(wxWindow* window);
// Presses and releases keys, with modifiers, and lets the toolkit handle them.
void Press(int keyCode, int modifiers = 0);
void Type(const char* text);
// Xvfb starts with Num Lock off.
bool NumLockOn();
bool SetNumLock(bool on);

} // namespace RealInput
