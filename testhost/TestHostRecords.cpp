#include "testhost/TestHostRecords.h"

#include "platform/standin.h"
#include "testhost/HostApplication.h"
#include "testhost/RubyArgs.h"
#include "testhost/TestHostModule.h"
#include "testhost/TextCodec.h"

namespace {

HostLog& Log()
{
    return TestHostModule::App().Log();
}

// Messages as [message, wParam, lParam]; keys and characters only as [message, code].
VALUE Messages(const std::vector<HostLog::Message>& messages, bool withLParam)
{
    VALUE list = rb_ary_new();
    for (const HostLog::Message& m : messages) {
        VALUE entry = rb_ary_new_from_args(2, UINT2NUM(m.message), ULL2NUM(m.wParam));
        if (withLParam)
            rb_ary_push(entry, LL2NUM(m.lParam));
        rb_ary_push(list, entry);
    }
    return list;
}

LRESULT CALLBACK PassOn(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void TestHostRecords::Define(VALUE module)
{
    rb_define_module_function(module, "commands_run", CommandsRun, 0);
    rb_define_module_function(module, "command_paths", CommandPaths, 0);
    rb_define_module_function(module, "command_messages", CommandMessages, 0);
    rb_define_module_function(module, "menu_messages", MenuMessages, 0);
    rb_define_module_function(module, "help_shown", HelpShown, 0);
    rb_define_module_function(module, "keys_seen", KeysSeen, 0);
    rb_define_module_function(module, "chars_seen", CharsSeen, 0);
    rb_define_module_function(module, "text_typed", TextTyped, 0);
    rb_define_module_function(module, "buttons_seen", ButtonsSeen, 0);
    rb_define_module_function(module, "menu_open?", MenuOpen, 0);
    rb_define_module_function(module, "host_hook_calls", HostHookCalls, 1);
    rb_define_module_function(module, "hook_count", HookCount, 1);
    rb_define_module_function(module, "hook_installs?", HookInstalls, 1);
    rb_define_module_function(module, "clear_log", ClearLog, 0);
    rb_define_module_function(module, "message_boxes", MessageBoxes, 0);
    rb_define_module_function(module, "synthetic_input", SyntheticInput, 0);
    rb_define_module_function(module, "sleeps", Sleeps, 0);
    rb_define_module_function(module, "clear_journal", ClearJournal, 0);
}

VALUE TestHostRecords::CommandsRun(VALUE)
{
    VALUE list = rb_ary_new();
    for (UINT id : Log().m_commandIds)
        rb_ary_push(list, UINT2NUM(id));
    return list;
}

VALUE TestHostRecords::CommandPaths(VALUE)
{
    VALUE list = rb_ary_new();
    for (const std::string& path : Log().m_commandPaths)
        rb_ary_push(list, RubyArgs::Utf8(path));
    return list;
}

VALUE TestHostRecords::CommandMessages(VALUE)
{
    VALUE list = rb_ary_new();
    for (const HostLog::Message& m : Log().m_commandMessages)
        rb_ary_push(list, rb_assoc_new(ULL2NUM(m.wParam), LL2NUM(m.lParam)));
    return list;
}

VALUE TestHostRecords::MenuMessages(VALUE)
{
    return Messages(Log().m_menuMessages, true);
}

VALUE TestHostRecords::HelpShown(VALUE)
{
    return INT2NUM(Log().m_helpShown);
}

VALUE TestHostRecords::KeysSeen(VALUE)
{
    return Messages(Log().m_keys, false);
}

VALUE TestHostRecords::CharsSeen(VALUE)
{
    return Messages(Log().m_chars, false);
}

VALUE TestHostRecords::TextTyped(VALUE)
{
    return RubyArgs::Utf8(TextCodec::Cp1252ToUtf8(Log().m_viewText));
}

VALUE TestHostRecords::ButtonsSeen(VALUE)
{
    VALUE list = rb_ary_new();
    for (const HostLog::Button& b : Log().m_buttons)
        rb_ary_push(list, rb_ary_new_from_args(3, UINT2NUM(b.message), INT2NUM(b.x), INT2NUM(b.y)));
    return list;
}

VALUE TestHostRecords::MenuOpen(VALUE)
{
    return standin::menu_loop_active() ? Qtrue : Qfalse;
}

// Keyboard: [code, vk, keystroke flags as an unsigned 32-bit number]; mouse: [code, message,
// x, y] with the point in screen coordinates.
VALUE TestHostRecords::HostHookCalls(VALUE, VALUE kind)
{
    int hook = RubyArgs::HookKind(kind);
    VALUE list = rb_ary_new();
    if (hook == WH_KEYBOARD) {
        for (const HostLog::KeyboardHookCall& c : Log().m_keyboardHook)
            rb_ary_push(list, rb_ary_new_from_args(3, INT2NUM(c.code), ULL2NUM(c.vk),
                                                   UINT2NUM(static_cast<DWORD>(c.flags))));
    } else {
        for (const HostLog::MouseHookCall& c : Log().m_mouseHook)
            rb_ary_push(list, rb_ary_new_from_args(4, INT2NUM(c.code), ULL2NUM(c.message), LONG2NUM(c.point.x),
                                                   LONG2NUM(c.point.y)));
    }
    return list;
}

VALUE TestHostRecords::HookCount(VALUE, VALUE kind)
{
    int hook = RubyArgs::HookKind(kind);
    if (!standin::counts_hooks())
        rb_raise(rb_eNotImpError, "TestHost.hook_count: real Win32 cannot count another's hooks");
    return INT2NUM(standin::hook_count(hook) - 1);
}

// Whether a hook of that kind can be installed now; one that installs is removed at once. An
// armed --fail-hook fault is used up by this.
VALUE TestHostRecords::HookInstalls(VALUE, VALUE kind)
{
    HHOOK hook = SetWindowsHookExA(RubyArgs::HookKind(kind), PassOn, nullptr, GetCurrentThreadId());
    if (!hook)
        return Qfalse;
    UnhookWindowsHookEx(hook);
    return Qtrue;
}

VALUE TestHostRecords::ClearLog(VALUE)
{
    Log().Clear();
    return Qnil;
}

VALUE TestHostRecords::MessageBoxes(VALUE)
{
    VALUE list = rb_ary_new();
    for (const standin::JournalEntry& entry : standin::journal()) {
        if (entry.kind == standin::JournalKind::MessageBox)
            rb_ary_push(list, rb_assoc_new(RubyArgs::Utf8(TextCodec::ToUtf8(entry.caption)),
                                           RubyArgs::Utf8(TextCodec::ToUtf8(entry.text))));
    }
    return list;
}

// [:key, vk, scan, flags, ms] for each keyboard event, [:mouse, flags, ms] for each mouse event.
VALUE TestHostRecords::SyntheticInput(VALUE)
{
    VALUE list = rb_ary_new();
    for (const standin::JournalEntry& e : standin::journal()) {
        if (e.kind == standin::JournalKind::Key)
            rb_ary_push(list, rb_ary_new_from_args(5, ID2SYM(rb_intern("key")), UINT2NUM(e.vk), UINT2NUM(e.scan),
                                                   UINT2NUM(e.flags), UINT2NUM(e.ms)));
        else if (e.kind == standin::JournalKind::Mouse)
            rb_ary_push(list, rb_ary_new_from_args(3, ID2SYM(rb_intern("mouse")), UINT2NUM(e.flags), UINT2NUM(e.ms)));
    }
    return list;
}

VALUE TestHostRecords::Sleeps(VALUE)
{
    if (!standin::journals_sleeps())
        rb_raise(rb_eNotImpError, "TestHost.sleeps: real Win32 keeps no journal of Sleep");
    VALUE list = rb_ary_new();
    for (const standin::JournalEntry& entry : standin::journal()) {
        if (entry.kind == standin::JournalKind::Sleep)
            rb_ary_push(list, UINT2NUM(entry.sleepMs));
    }
    return list;
}

VALUE TestHostRecords::ClearJournal(VALUE)
{
    standin::clear_journal();
    return Qnil;
}
