// The application's status bar from Ruby: Sketchup.status_text= as the application offers it,
// and TestHost.status_text, which reads the text back for scripts.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"

#include <ruby.h>

class StatusBarModule {
public:
    static void Define(VALUE testHost);

private:
    static VALUE SetStatusText(VALUE self, VALUE text);
    static VALUE StatusText(VALUE self);
};
