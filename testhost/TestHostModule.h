// The Ruby module TestHost, through which scripts drive the host like a user and read what it
// saw. This class makes the module, keeps the blocks of TestHost.after, and carries an exception
// of such a block to the script; the method groups live in TestHostInput, TestHostWindows,
// TestHostRecords and TestHostMenus.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"

#include <ruby.h>

#include <string>

class HostApplication;

class TestHostModule {
public:
    static void SetApplication(HostApplication* app) { s_app = app; }
    static HostApplication& App() { return *s_app; }
    static void Define();

    // While scripts run, an exception of an after block is raised by the next TestHost call
    // (or at the end of the script); otherwise it is reported on stderr at once.
    static void SetDeferErrors(bool on) { s_deferErrors = on; }
    static void RaisePending();
    // The message of a deferred exception that no call raised any more; empty when none.
    static std::string TakeUnraisedError();

    // How every method ends: after a signal asked the host to end, exits (SystemExit with the
    // signal's status); else raises error when it is an exception, else a pending one, else
    // returns result. Called once the method's C++ objects are gone.
    static VALUE Finish(VALUE result, VALUE error = Qnil);
    // A block the host ran from its loop raised (context names it, for stderr): deferred or
    // reported as an exception of a TestHost.after block is.
    static void BlockFailed(const std::string& context);

private:
    static void DefineConstants(VALUE module);
    static VALUE Pump(int argc, VALUE* argv, VALUE self);
    static VALUE After(VALUE self, VALUE seconds);
    static VALUE Quit(VALUE self);
    static VALUE ExtDir(VALUE self);
    static VALUE Program(VALUE self);
    static VALUE PluginsDir(VALUE self);
    static void RunBlock(long key);
    static VALUE CallBlock(VALUE block);

    static HostApplication* s_app;
    static VALUE s_blocks;          // Hash: key => block waiting for its timer
    static long s_nextBlock;
    static VALUE s_pendingError;
    static std::string s_pendingMessage;
    static bool s_deferErrors;
};
