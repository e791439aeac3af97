// TestHost methods that read what the host saw and what the stand-in journaled.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"

#include <ruby.h>

class TestHostRecords {
public:
    static void Define(VALUE module);

private:
    static VALUE CommandsRun(VALUE self);
    static VALUE CommandPaths(VALUE self);
    static VALUE CommandMessages(VALUE self);
    static VALUE MenuMessages(VALUE self);
    static VALUE HelpShown(VALUE self);
    static VALUE KeysSeen(VALUE self);
    static VALUE CharsSeen(VALUE self);
    static VALUE TextTyped(VALUE self);
    static VALUE ButtonsSeen(VALUE self);
    static VALUE MenuOpen(VALUE self);
    static VALUE HostHookCalls(VALUE self, VALUE kind);
    static VALUE HookCount(VALUE self, VALUE kind);
    static VALUE HookInstalls(VALUE self, VALUE kind);
    static VALUE ClearLog(VALUE self);
    static VALUE MessageBoxes(VALUE self);
    static VALUE SyntheticInput(VALUE self);
    static VALUE Sleeps(VALUE self);
    static VALUE ClearJournal(VALUE self);
};
