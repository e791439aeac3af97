// TestHost methods that read and change the host's menu bar, as the application itself changes
// its menus while it runs.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"

#include <ruby.h>

#include <vector>

class TestHostMenus {
public:
    static void Define(VALUE module);
    // The positions from the bar down to the entry a path names; false with *error set (an
    // exception for the caller to raise) when the path is malformed or names no entry.
    static bool FindRoute(VALUE path, std::vector<int>* route, VALUE* error);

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
