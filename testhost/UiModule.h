// The small part of the application's own Ruby API through which an extension adds itself to
// the host's menus and talks to the user: UI.menu, Sketchup::Menu and UI.messagebox, with the
// application's names.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"

#include <ruby.h>

#include <string>

class UiModule {
public:
    static void Define();

private:
    static VALUE Menu(VALUE self, VALUE name);
    static VALUE MessageBox(int argc, VALUE* argv, VALUE self);
    static VALUE AddItem(VALUE self, VALUE text);
    static VALUE AddSeparator(VALUE self);
    static VALUE AddSubmenu(VALUE self, VALUE text);

    static VALUE WrapMenu(HMENU menu);
    static HMENU MenuOf(VALUE menu);
    static void RunItem(UINT id, const std::string& label);
    static VALUE CallItem(VALUE block);

    static VALUE s_menuClass;
    static VALUE s_blocks;   // Hash: command identifier => block of add_item
};
