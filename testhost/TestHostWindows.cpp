#include "testhost/TestHostWindows.h"

#include "testhost/HostApplication.h"
#include "testhost/RubyArgs.h"
#include "testhost/TestHostModule.h"
#include "testhost/TextCodec.h"

#include "platform/standin.h"

namespace {

HostFrame& Frame()
{
    return TestHostModule::App().Frame();
}

const DWORD kActivationStep = 10;
const DWORD kActivationWait = 3000;

// A foreground window of another process changes once the processes involved have handled the
// activation; until then GetForegroundWindow may give another window, or none while one is
// losing its activation (as its documentation says). The stand-in changes it at once.
void ActivateAndWait(HWND window)
{
    SetForegroundWindow(window);
    MessagePump& pump = TestHostModule::App().Pump();
    pump.DispatchUntilIdle();
    for (DWORD waited = 0; GetForegroundWindow() != window && waited < kActivationWait;
         waited += kActivationStep)
        pump.Pump(kActivationStep);
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list)
{
    rb_ary_push(static_cast<VALUE>(list), RubyArgs::Handle(window));
    return TRUE;
}

struct Message {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

Message MessageArgs(int argc, VALUE* argv)
{
    VALUE window = Qnil, message = Qnil, wParam = Qnil, lParam = Qnil;
    rb_scan_args(argc, argv, "22", &window, &message, &wParam, &lParam);
    return {RubyArgs::Window(window), NUM2UINT(message), NIL_P(wParam) ? 0 : NUM2ULL(wParam),
            NIL_P(lParam) ? 0 : NUM2LL(lParam)};
}

}  // namespace

void TestHostWindows::Define(VALUE module)
{
    rb_define_module_function(module, "main_window", MainWindow, 0);
    rb_define_module_function(module, "view_window", ViewWindow, 0);
    rb_define_module_function(module, "toolbar_window", ToolbarWindow, 0);
    rb_define_module_function(module, "second_window", SecondWindow, 0);
    rb_define_module_function(module, "foreign_window", ForeignWindow, 0);
    rb_define_module_function(module, "view_origin", ViewOrigin, 0);
    rb_define_module_function(module, "client_origin", ClientOrigin, 1);
    rb_define_module_function(module, "foreground", Foreground, 0);
    rb_define_module_function(module, "activate_other_application", ActivateOtherApplication, 0);
    rb_define_module_function(module, "activate_host", ActivateHost, 0);
    rb_define_module_function(module, "focus", Focus, 0);
    rb_define_module_function(module, "redraw_enabled?", RedrawEnabled, 0);
    rb_define_module_function(module, "enabled?", Enabled, 0);
    rb_define_module_function(module, "top_windows", TopWindows, 0);
    rb_define_module_function(module, "window_class", WindowClass, 1);
    rb_define_module_function(module, "send_message", SendMessage, -1);
    rb_define_module_function(module, "post_message", PostMessage, -1);
}

VALUE TestHostWindows::MainWindow(VALUE)
{
    return RubyArgs::Handle(Frame().Main());
}

VALUE TestHostWindows::ViewWindow(VALUE)
{
    return RubyArgs::Handle(Frame().View());
}

VALUE TestHostWindows::ToolbarWindow(VALUE)
{
    return RubyArgs::Handle(Frame().Toolbar());
}

VALUE TestHostWindows::SecondWindow(VALUE)
{
    return RubyArgs::Handle(Frame().Second());
}

VALUE TestHostWindows::ForeignWindow(VALUE)
{
    return RubyArgs::Handle(Frame().Foreign());
}

VALUE TestHostWindows::ViewOrigin(VALUE self)
{
    return Frame().View() ? ClientOrigin(self, RubyArgs::Handle(Frame().View())) : Qnil;
}

VALUE TestHostWindows::ClientOrigin(VALUE, VALUE handle)
{
    POINT origin = {0, 0};
    if (!ClientToScreen(RubyArgs::Window(handle), &origin))
        return Qnil;
    return rb_assoc_new(LONG2NUM(origin.x), LONG2NUM(origin.y));
}

VALUE TestHostWindows::Owner(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return ID2SYM(rb_intern(process == GetCurrentProcessId() ? "host" : "other"));
}

VALUE TestHostWindows::Foreground(VALUE)
{
    HWND foreground = GetForegroundWindow();
    return foreground ? Owner(foreground) : Qnil;
}

VALUE TestHostWindows::ActivateOtherApplication(VALUE)
{
    ActivateAndWait(Frame().OtherApplication());
    return TestHostModule::Finish(Qnil);
}

// Activating the frame gives it the focus unless one of its windows has it already.
VALUE TestHostWindows::ActivateHost(VALUE)
{
    HWND main = Frame().Main();
    ActivateAndWait(main);
    HWND focus = GetFocus();
    if (main && focus != main && (!focus || GetAncestor(focus, GA_ROOT) != main))
        SetFocus(main);
    TestHostModule::App().Pump().DispatchUntilIdle();
    return TestHostModule::Finish(Qnil);
}

VALUE TestHostWindows::Focus(VALUE)
{
    return RubyArgs::Handle(GetFocus());
}

VALUE TestHostWindows::RedrawEnabled(VALUE)
{
    return Frame().Main() && standin::redraw_enabled(Frame().Main()) ? Qtrue : Qfalse;
}

VALUE TestHostWindows::Enabled(VALUE)
{
    return Frame().Main() && IsWindowEnabled(Frame().Main()) ? Qtrue : Qfalse;
}

// The titled top-level windows on the screen, top of the Z order first: [handle, title, :host
// or :other]. The system may keep hidden titled windows of its own in every process (an input
// method's), which no user sees.
VALUE TestHostWindows::TopWindows(VALUE)
{
    VALUE handles = rb_ary_new();
    EnumWindows(CollectWindow, static_cast<LPARAM>(handles));
    VALUE windows = rb_ary_new();
    for (long i = 0; i < RARRAY_LEN(handles); ++i) {
        HWND window = RubyArgs::Window(rb_ary_entry(handles, i));
        char title[512] = {};
        if (IsWindowVisible(window) && GetWindowTextA(window, title, sizeof(title)) > 0)
            rb_ary_push(windows, rb_ary_new_from_args(3, rb_ary_entry(handles, i), RubyArgs::Utf8(TextCodec::Cp1252ToUtf8(title)),
                                                      Owner(window)));
    }
    return windows;
}

VALUE TestHostWindows::WindowClass(VALUE, VALUE handle)
{
    char name[256] = {};
    return GetClassNameA(RubyArgs::Window(handle), name, sizeof(name)) > 0 ? rb_utf8_str_new_cstr(name) : Qnil;
}

VALUE TestHostWindows::SendMessage(int argc, VALUE* argv, VALUE)
{
    Message message = MessageArgs(argc, argv);
    LRESULT result = SendMessageA(message.window, message.message, message.wParam, message.lParam);
    TestHostModule::App().Pump().DispatchUntilIdle();
    return TestHostModule::Finish(LL2NUM(result));
}

VALUE TestHostWindows::PostMessage(int argc, VALUE* argv, VALUE)
{
    Message message = MessageArgs(argc, argv);
    BOOL posted = PostMessageA(message.window, message.message, message.wParam, message.lParam);
    TestHostModule::App().Pump().DispatchUntilIdle();
    return TestHostModule::Finish(posted ? Qtrue : Qfalse);
}
