// TestHost methods that read and change the host's menu bar, as the application itself changes
// its menus while it runs.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"

#include <ruby.h>

class TestHostMenus {
public:
    static void Define(VALUE module);

private:
    static VALUE MenuTexts(VALUE self, VALUE path);
    static VALUE MenuHandle(VALUE self, VALUE path);
    static VALUE CommandId(VALUE self, VALUE path);
    static VALUE SetMenuLabel(VALUE self, VALUE path, VALUE text);
    static VALUE MenuState(VALUE self, VALUE path);
    static VALUE SetMenuState(VALUE self, VALUE path, VALUE state);
    static VALUE AddMenuItem(int argc, VALUE* argv, VALUE self);
    static VALUE AddSubmenu(int argc, VALUE* argv, VALUE self);
    static VALUE RemoveMenuItem(VALUE self, VALUE path);
    static VALUE Insert(int argc, VALUE* argv, bool submenu);
};
