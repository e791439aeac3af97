// TestHost methods about the host's windows, focus and activation.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"

#include <ruby.h>

class TestHostWindows {
public:
    static void Define(VALUE module);

private:
    static VALUE MainWindow(VALUE self);
    static VALUE ViewWindow(VALUE self);
    static VALUE ToolbarWindow(VALUE self);
    static VALUE SecondWindow(VALUE self);
    static VALUE ForeignWindow(VALUE self);
    static VALUE ViewOrigin(VALUE self);
    static VALUE ClientOrigin(VALUE self, VALUE handle);
    static VALUE Foreground(VALUE self);
    static VALUE ActivateOtherApplication(VALUE self);
    static VALUE ActivateHost(VALUE self);
    static VALUE Focus(VALUE self);
    static VALUE RedrawEnabled(VALUE self);
    static VALUE Enabled(VALUE self);
    static VALUE TopWindows(VALUE self);
    static VALUE WindowClass(VALUE self, VALUE handle);
    static VALUE SendMessage(int argc, VALUE* argv, VALUE self);
    static VALUE PostMessage(int argc, VALUE* argv, VALUE self);
    static VALUE Owner(HWND window);
};
