/*
 * Builds the TestHost module and links Ruby blocks to the host's message loop. After stores a
 * block under a number and gives the message pump a timer callback that holds only this number;
 * RunBlock later takes the block out and calls it under rb_protect. An exception from it goes to
 * BlockFailed, which either reports it or keeps it as pending until Finish or RaisePending raises
 * it in the script. SetApplication must come before scripts call in, and Define before any block
 * is stored.
 */
#include "testhost/TestHostModule.h"

#include "testhost/HostApplication.h"
#include "testhost/HostSignals.h"
#include "testhost/RubyArgs.h"
#include "testhost/RubyRuntime.h"
#include "testhost/StatusBarModule.h"
#include "testhost/TestHostInput.h"
#include "testhost/TestHostMenus.h"
#include "testhost/TestHostRecords.h"
#include "testhost/TestHostWindows.h"
#include "testhost/UiModule.h"

#include <cstdio>

HostApplication* TestHostModule::s_app = nullptr;
// Holds the waiting blocks where Ruby's garbage collector can see them; nil until Define makes the
// hash.
VALUE TestHostModule::s_blocks = Qnil;
long TestHostModule::s_nextBlock = 0;
// At most one exception waits here; nil means none.
VALUE TestHostModule::s_pendingError = Qnil;
// The pending exception's text as a plain C++ string, so that reading it needs no call into Ruby.
std::string TestHostModule::s_pendingMessage;
bool TestHostModule::s_deferErrors = false;

namespace {

struct Constant {
    const char* name;
    long value;
};

// The # operator takes the argument unexpanded, so WM_CLOSE gives the pair of the text "WM_CLOSE"
// and the number behind it, and the Ruby name cannot drift from the Win32 one.
#define TESTHOST_CONSTANT(name) {#name, name}
// The Win32 numbers that scripts compare what the host saw with.
const Constant kConstants[] = {
    TESTHOST_CONSTANT(WM_SETFOCUS), TESTHOST_CONSTANT(WM_KILLFOCUS), TESTHOST_CONSTANT(WM_SETREDRAW),
    TESTHOST_CONSTANT(WM_CLOSE), TESTHOST_CONSTANT(WM_HELP), TESTHOST_CONSTANT(WM_KEYDOWN),
    TESTHOST_CONSTANT(WM_KEYUP), TESTHOST_CONSTANT(WM_CHAR), TESTHOST_CONSTANT(WM_SYSKEYDOWN),
    TESTHOST_CONSTANT(WM_SYSKEYUP), TESTHOST_CONSTANT(WM_SYSCHAR), TESTHOST_CONSTANT(WM_COMMAND),
    TESTHOST_CONSTANT(WM_SYSCOMMAND), TESTHOST_CONSTANT(WM_TIMER), TESTHOST_CONSTANT(WM_INITMENU),
    TESTHOST_CONSTANT(WM_INITMENUPOPUP), TESTHOST_CONSTANT(WM_MENUSELECT), TESTHOST_CONSTANT(WM_MENUCHAR),
    TESTHOST_CONSTANT(WM_UNINITMENUPOPUP), TESTHOST_CONSTANT(WM_ENTERMENULOOP),
    TESTHOST_CONSTANT(WM_EXITMENULOOP), TESTHOST_CONSTANT(WM_MOUSEMOVE), TESTHOST_CONSTANT(WM_LBUTTONDOWN),
    TESTHOST_CONSTANT(WM_LBUTTONUP), TESTHOST_CONSTANT(WM_LBUTTONDBLCLK), TESTHOST_CONSTANT(WM_RBUTTONDOWN),
    TESTHOST_CONSTANT(WM_RBUTTONUP), TESTHOST_CONSTANT(WM_RBUTTONDBLCLK), TESTHOST_CONSTANT(WM_MBUTTONDOWN),
    TESTHOST_CONSTANT(WM_MBUTTONUP), TESTHOST_CONSTANT(WM_MBUTTONDBLCLK), TESTHOST_CONSTANT(WM_USER),
    TESTHOST_CONSTANT(SC_KEYMENU), TESTHOST_CONSTANT(HC_ACTION), TESTHOST_CONSTANT(HC_NOREMOVE),
    TESTHOST_CONSTANT(MF_GRAYED), TESTHOST_CONSTANT(MF_DISABLED), TESTHOST_CONSTANT(MF_CHECKED),
    TESTHOST_CONSTANT(MF_POPUP), TESTHOST_CONSTANT(MF_HILITE), TESTHOST_CONSTANT(MF_SEPARATOR),
    TESTHOST_CONSTANT(MK_LBUTTON), TESTHOST_CONSTANT(MK_RBUTTON), TESTHOST_CONSTANT(MK_SHIFT),
    TESTHOST_CONSTANT(MK_CONTROL), TESTHOST_CONSTANT(MK_MBUTTON),
    TESTHOST_CONSTANT(KEYEVENTF_EXTENDEDKEY), TESTHOST_CONSTANT(KEYEVENTF_KEYUP),
    TESTHOST_CONSTANT(MOUSEEVENTF_MOVE), TESTHOST_CONSTANT(MOUSEEVENTF_LEFTDOWN),
    TESTHOST_CONSTANT(MOUSEEVENTF_LEFTUP), TESTHOST_CONSTANT(MOUSEEVENTF_RIGHTDOWN),
    TESTHOST_CONSTANT(MOUSEEVENTF_RIGHTUP), TESTHOST_CONSTANT(MOUSEEVENTF_MIDDLEDOWN),
    TESTHOST_CONSTANT(MOUSEEVENTF_MIDDLEUP), TESTHOST_CONSTANT(MOUSEEVENTF_ABSOLUTE),
    TESTHOST_CONSTANT(VK_LBUTTON), TESTHOST_CONSTANT(VK_RBUTTON), TESTHOST_CONSTANT(VK_MBUTTON),
    TESTHOST_CONSTANT(VK_BACK), TESTHOST_CONSTANT(VK_TAB), TESTHOST_CONSTANT(VK_RETURN),
    TESTHOST_CONSTANT(VK_SHIFT), TESTHOST_CONSTANT(VK_CONTROL), TESTHOST_CONSTANT(VK_MENU),
    TESTHOST_CONSTANT(VK_PAUSE), TESTHOST_CONSTANT(VK_CAPITAL), TESTHOST_CONSTANT(VK_ESCAPE),
    TESTHOST_CONSTANT(VK_SPACE), TESTHOST_CONSTANT(VK_PRIOR), TESTHOST_CONSTANT(VK_NEXT),
    TESTHOST_CONSTANT(VK_END), TESTHOST_CONSTANT(VK_HOME), TESTHOST_CONSTANT(VK_LEFT),
    TESTHOST_CONSTANT(VK_UP), TESTHOST_CONSTANT(VK_RIGHT), TESTHOST_CONSTANT(VK_DOWN),
    TESTHOST_CONSTANT(VK_INSERT), TESTHOST_CONSTANT(VK_DELETE), TESTHOST_CONSTANT(VK_LWIN),
    TESTHOST_CONSTANT(VK_APPS), TESTHOST_CONSTANT(VK_NUMPAD0), TESTHOST_CONSTANT(VK_NUMPAD1),
    TESTHOST_CONSTANT(VK_NUMPAD2), TESTHOST_CONSTANT(VK_NUMPAD3), TESTHOST_CONSTANT(VK_NUMPAD4),
    TESTHOST_CONSTANT(VK_NUMPAD5), TESTHOST_CONSTANT(VK_NUMPAD6), TESTHOST_CONSTANT(VK_NUMPAD7),
    TESTHOST_CONSTANT(VK_NUMPAD8), TESTHOST_CONSTANT(VK_NUMPAD9), TESTHOST_CONSTANT(VK_MULTIPLY),
    TESTHOST_CONSTANT(VK_ADD), TESTHOST_CONSTANT(VK_SUBTRACT), TESTHOST_CONSTANT(VK_DECIMAL),
    TESTHOST_CONSTANT(VK_DIVIDE), TESTHOST_CONSTANT(VK_F1), TESTHOST_CONSTANT(VK_F2),
    TESTHOST_CONSTANT(VK_F3), TESTHOST_CONSTANT(VK_F4), TESTHOST_CONSTANT(VK_F5), TESTHOST_CONSTANT(VK_F6),
    TESTHOST_CONSTANT(VK_F7), TESTHOST_CONSTANT(VK_F8), TESTHOST_CONSTANT(VK_F9), TESTHOST_CONSTANT(VK_F10),
    TESTHOST_CONSTANT(VK_F11), TESTHOST_CONSTANT(VK_F12), TESTHOST_CONSTANT(VK_NUMLOCK),
    TESTHOST_CONSTANT(VK_SCROLL), TESTHOST_CONSTANT(VK_LSHIFT), TESTHOST_CONSTANT(VK_RSHIFT),
    TESTHOST_CONSTANT(VK_LCONTROL), TESTHOST_CONSTANT(VK_RCONTROL), TESTHOST_CONSTANT(VK_LMENU),
    TESTHOST_CONSTANT(VK_RMENU), TESTHOST_CONSTANT(VK_OEM_1), TESTHOST_CONSTANT(VK_OEM_PLUS),
    TESTHOST_CONSTANT(VK_OEM_COMMA), TESTHOST_CONSTANT(VK_OEM_MINUS), TESTHOST_CONSTANT(VK_OEM_PERIOD),
    TESTHOST_CONSTANT(VK_OEM_2), TESTHOST_CONSTANT(VK_OEM_3), TESTHOST_CONSTANT(VK_OEM_4),
    TESTHOST_CONSTANT(VK_OEM_5), TESTHOST_CONSTANT(VK_OEM_6), TESTHOST_CONSTANT(VK_OEM_7),
};
#undef TESTHOST_CONSTANT

}  // namespace

void TestHostModule::Define()
{
    VALUE module = rb_define_module("TestHost");
    s_blocks = rb_hash_new();
    // The hash object stays the same for good, so the object itself is registered. s_pendingError
    // changes its value, so there the variable's address is registered and the collector reads
    // whatever it holds at the time.
    rb_gc_register_mark_object(s_blocks);
    rb_gc_register_address(&s_pendingError);
    DefineConstants(module);
    rb_define_module_function(module, "pump", Pump, -1);
    rb_define_module_function(module, "after", After, 1);
    rb_define_module_function(module, "quit", Quit, 0);
    rb_define_module_function(module, "ext_dir", ExtDir, 0);
    rb_define_module_function(module, "program", Program, 0);
    TestHostInput::Define(module);
    TestHostWindows::Define(module);
    TestHostRecords::Define(module);
    TestHostMenus::Define(module);
    UiModule::Define();
    StatusBarModule::Define(module);
}

void TestHostModule::DefineConstants(VALUE module)
{
    for (const Constant& constant : kConstants)
        rb_define_const(module, constant.name, LONG2NUM(constant.value));
}

// The order decides what the script sees: a caught signal comes before everything, and the
// method's own error before a pending one, which then stays pending for a later call. rb_exit and
// rb_exc_raise do not return, so a caller must not count on code after Finish.
VALUE TestHostModule::Finish(VALUE result, VALUE error)
{
    if (HostSignals::Caught()) {
        s_app->CloseOnSignal();
        rb_exit(HostSignals::ExitStatus());
    }
    if (!NIL_P(error))
        rb_exc_raise(error);
    RaisePending();
    return result;
}

void TestHostModule::RaisePending()
{
    if (NIL_P(s_pendingError))
        return;
    // The statics are cleared before the raise because nothing after rb_exc_raise runs; otherwise
    // the same exception would be raised again by the next call.
    VALUE error = s_pendingError;
    s_pendingError = Qnil;
    s_pendingMessage.clear();
    rb_exc_raise(error);
}

// Swapping empties the stored text, so a second call returns an empty string. The exception object
// is not touched.
std::string TestHostModule::TakeUnraisedError()
{
    std::string message;
    message.swap(s_pendingMessage);
    return message;
}

VALUE TestHostModule::Pump(int argc, VALUE* argv, VALUE)
{
    VALUE seconds = Qnil;
    rb_scan_args(argc, argv, "01", &seconds);
    // Without an argument, or with nil, the pump gets 0 milliseconds.
    DWORD milliseconds = NIL_P(seconds) ? 0 : RubyArgs::Milliseconds(seconds);
    s_app->Pump().Pump(milliseconds);
    // Blocks whose timers fire during the pump run inside the call above, so an exception deferred
    // there is raised here, out of the same pump call.
    return Finish(Qnil);
}

VALUE TestHostModule::After(VALUE, VALUE seconds)
{
    DWORD milliseconds = RubyArgs::Milliseconds(seconds);
    // Checked before a key is taken, so a call without a block leaves neither a hash entry nor a
    // timer.
    if (!rb_block_given_p())
        rb_raise(rb_eArgError, "TestHost.after needs a block");
    long key = ++s_nextBlock;
    // The callback captures the number and not the block, because the collector does not look into
    // a std::function and could free a block that is referenced only there.
    rb_hash_aset(s_blocks, LONG2NUM(key), rb_block_proc());
    s_app->Pump().After(milliseconds, [key] { RunBlock(key); });
    return Qnil;
}

// Has the signature that rb_protect calls, one VALUE in and one out, which is why the block comes
// as the argument.
VALUE TestHostModule::CallBlock(VALUE block)
{
    return rb_funcall(block, rb_intern("call"), 0);
}

// Runs from a window procedure (the host's loop or a toolkit modal loop): nothing may escape.
void TestHostModule::RunBlock(long key)
{
    // Taken out before the call, so the block runs once and its entry is gone even if it raises.
    // The local variable on the stack keeps it alive meanwhile.
    VALUE block = rb_hash_delete(s_blocks, LONG2NUM(key));
    if (NIL_P(block))
        return;
    int state = 0;
    // state becomes nonzero for a raise and also for other jumps out of the block, such as a
    // throw; both end in BlockFailed.
    rb_protect(CallBlock, block, &state);
    if (state != 0)
        BlockFailed("a TestHost.after block");
}

void TestHostModule::BlockFailed(const std::string& context)
{
    // Fetched first in either case, since TakeError also clears the interpreter's error.
    VALUE error = RubyRuntime::TakeError();
    // The first exception is kept and later ones go to stderr: if two blocks raise during one pump
    // while errors are deferred, the script gets the first and the second is only reported.
    if (!s_deferErrors || !NIL_P(s_pendingError)) {
        RubyRuntime::Report(context, error);
        return;
    }
    s_pendingError = error;
    s_pendingMessage = RubyRuntime::Describe(error);
}

VALUE TestHostModule::Quit(VALUE)
{
    // Only posts the request: the script goes on after this call, and the message loop sees
    // WM_QUIT when it next reads its queue.
    PostQuitMessage(0);
    return Finish(Qnil);
}

VALUE TestHostModule::ExtDir(VALUE)
{
    return RubyArgs::Utf8(s_app->ExtDir());
}

// The host's own program file, for a script that starts more hosts.
VALUE TestHostModule::Program(VALUE)
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A result equal to MAX_PATH means that the path was cut off, so an empty string is returned
    // rather than a partial path; a failed call, with length 0, gives the same.
    return RubyArgs::Utf8(std::string(path, length < MAX_PATH ? length : 0));
}
