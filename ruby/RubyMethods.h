// The methods of the Ruby class TapWire, as the method table of RubyClassHandler registers
// them. Each takes the receiver first; arguments arrive as Ruby values.
#pragma once

#include <ruby.h>

VALUE MethodInitialize(VALUE self);
VALUE MethodTWRemoveObject(VALUE self, VALUE obj);

VALUE MethodLogit(VALUE self, VALUE object);
VALUE MethodGetMousePosition(VALUE self);
VALUE MethodSendKeyMacro(VALUE self, VALUE text);
VALUE MethodGetKeyInfo(VALUE self, VALUE keyCode, VALUE extra);
VALUE MethodTWTimerStart(VALUE self, VALUE seconds);
VALUE MethodTWTimerStop(VALUE self);
VALUE MethodTWGetVersion(VALUE self);
VALUE MethodTWWinFreeze(VALUE self, VALUE flag);
VALUE MethodTWSetFocusSketchUp(VALUE self);
VALUE MethodTWGetMenuID(VALUE self, VALUE path);
VALUE MethodTWSendMenuAction(VALUE self, VALUE path);
VALUE MethodTWCmdKeyConfig(VALUE self);
VALUE MethodTWGetMenuShortcuts(VALUE self);
