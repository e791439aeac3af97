// TestHost methods that act as the user at the keyboard and the mouse, and read the key state.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"

#include <ruby.h>

class TestHostInput {
public:
    static void Define(VALUE module);

private:
    static VALUE KeyDown(VALUE self, VALUE vk);
    static VALUE KeyUp(VALUE self, VALUE vk);
    static VALUE Press(int argc, VALUE* argv, VALUE self);
    static VALUE Type(VALUE self, VALUE text);
    static VALUE MoveMouse(VALUE self, VALUE x, VALUE y);
    static VALUE ButtonDown(VALUE self, VALUE button);
    static VALUE ButtonUp(VALUE self, VALUE button);
    static VALUE Click(int argc, VALUE* argv, VALUE self);
    static VALUE DoubleClick(int argc, VALUE* argv, VALUE self);
    static VALUE ChooseMenu(VALUE self, VALUE path);
    static VALUE SetCapsLock(VALUE self, VALUE on);
    static VALUE KeyState(VALUE self, VALUE vk);
    static VALUE KeyName(VALUE self, VALUE vk, VALUE extended);
    static VALUE ClickTimes(int argc, VALUE* argv, int times);
};
