/*
 * Turns Ruby calls into key, mouse and menu input through the application's UserInput, and reads
 * key states and key names back from Win32. The methods convert their Ruby arguments first, then
 * act, and end in TestHostModule::Finish, which may raise instead of returning. A Ruby raise jumps
 * over C++ destructors, so Type and ChooseMenu keep their strings and vectors in an inner block
 * and carry a failure out of it as an exception object.
 */
#include "testhost/TestHostInput.h"

#include "testhost/HostApplication.h"
#include "testhost/MenuKeyRoute.h"
#include "testhost/RubyArgs.h"
#include "testhost/TestHostMenus.h"
#include "testhost/TestHostModule.h"
#include "testhost/TextCodec.h"

namespace {

UserInput& Input()
{
    return TestHostModule::App().Input();
}

}  // namespace

void TestHostInput::Define(VALUE module)
{
    rb_define_module_function(module, "key_down", KeyDown, 1);
    rb_define_module_function(module, "key_up", KeyUp, 1);
    // Arity -1 hands the method argc and argv, which rb_scan_args needs to tell an optional
    // argument that was left out.
    rb_define_module_function(module, "press", Press, -1);
    rb_define_module_function(module, "type", Type, 1);
    rb_define_module_function(module, "move_mouse", MoveMouse, 2);
    rb_define_module_function(module, "button_down", ButtonDown, 1);
    rb_define_module_function(module, "button_up", ButtonUp, 1);
    rb_define_module_function(module, "click", Click, -1);
    rb_define_module_function(module, "double_click", DoubleClick, -1);
    rb_define_module_function(module, "choose_menu", ChooseMenu, 1);
    rb_define_module_function(module, "caps_lock=", SetCapsLock, 1);
    rb_define_module_function(module, "key_state", KeyState, 1);
    rb_define_module_function(module, "key_name", KeyName, 2);
}

VALUE TestHostInput::KeyDown(VALUE, VALUE vk)
{
    Input().Key(RubyArgs::VirtualKey(vk), false);
    return TestHostModule::Finish(Qnil);
}

VALUE TestHostInput::KeyUp(VALUE, VALUE vk)
{
    Input().Key(RubyArgs::VirtualKey(vk), true);
    return TestHostModule::Finish(Qnil);
}

VALUE TestHostInput::Press(int argc, VALUE* argv, VALUE)
{
    VALUE vk = Qnil, repeats = Qnil;
    rb_scan_args(argc, argv, "11", &vk, &repeats);
    BYTE key = RubyArgs::VirtualKey(vk);
    int count = NIL_P(repeats) ? 0 : NUM2INT(repeats);
    // Checked before any input is sent, so a negative count presses nothing.
    if (count < 0)
        rb_raise(rb_eArgError, "repeats must not be negative");
    Input().Press(key, count);
    return TestHostModule::Finish(Qnil);
}

VALUE TestHostInput::Type(VALUE, VALUE text)
{
    // Raises TypeError for an argument that is no string, so it has to run before the std::string
    // objects exist.
    StringValue(text);
    VALUE error = Qnil;
    {
        std::string unmapped;
        std::string ansi = TextCodec::Utf8ToCp1252(std::string(RSTRING_PTR(text), RSTRING_LEN(text)), &unmapped);
        char missing = 0;
        // A character outside the code page stops the text before any key is typed. Otherwise Type
        // reports the character it has no key for in missing, which is turned back into UTF-8 for
        // the message.
        if (unmapped.empty() && !Input().Type(ansi, &missing))
            unmapped = TextCodec::Cp1252ToUtf8(std::string(1, missing));
        if (!unmapped.empty())
            error = RubyArgs::Error(rb_eArgError, "no key of the US layout types " + unmapped);
    }
    return TestHostModule::Finish(Qnil, error);
}

VALUE TestHostInput::MoveMouse(VALUE, VALUE x, VALUE y)
{
    Input().MoveMouse(NUM2INT(x), NUM2INT(y));
    return TestHostModule::Finish(Qnil);
}

VALUE TestHostInput::ButtonDown(VALUE, VALUE button)
{
    Input().MouseButton(RubyArgs::Button(button), false);
    return TestHostModule::Finish(Qnil);
}

VALUE TestHostInput::ButtonUp(VALUE, VALUE button)
{
    Input().MouseButton(RubyArgs::Button(button), true);
    return TestHostModule::Finish(Qnil);
}

// Click passes 1 as times and DoubleClick 2. x and y are required; a button that is nil or left
// out means the left one.
VALUE TestHostInput::ClickTimes(int argc, VALUE* argv, int times)
{
    VALUE x = Qnil, y = Qnil, button = Qnil;
    rb_scan_args(argc, argv, "21", &x, &y, &button);
    int screenX = NUM2INT(x), screenY = NUM2INT(y);
    UserInput::Button which = NIL_P(button) ? UserInput::kLeft : RubyArgs::Button(button);
    Input().Click(screenX, screenY, which, times);
    return TestHostModule::Finish(Qnil);
}

VALUE TestHostInput::Click(int argc, VALUE* argv, VALUE)
{
    return ClickTimes(argc, argv, 1);
}

VALUE TestHostInput::DoubleClick(int argc, VALUE* argv, VALUE)
{
    return ClickTimes(argc, argv, 2);
}

VALUE TestHostInput::ChooseMenu(VALUE, VALUE path)
{
    VALUE error = Qnil;
    {
        std::vector<int> route;
        std::vector<KeyEvent> keys;
        // The path becomes positions from the menu bar down, and those become the key events that
        // open the entry. When the path names nothing, keys stays empty and error is raised by
        // Finish after the block.
        if (TestHostMenus::FindRoute(path, &route, &error))
            MenuKeyRoute::Build(TestHostModule::App().Menu().Bar(), route, &keys);
        Input().TypeAhead(keys);
    }
    return TestHostModule::Finish(Qnil, error);
}

// A user switches Caps Lock by pressing it, so the hooks and the key state see the press.
VALUE TestHostInput::SetCapsLock(VALUE, VALUE on)
{
    bool wanted = RTEST(on);
    // The low bit of GetKeyState is the toggle. A press flips it, so the key is pressed only when
    // the state differs: with Caps Lock already on, true sends nothing.
    if (((GetKeyState(VK_CAPITAL) & 1) != 0) != wanted)
        Input().Press(VK_CAPITAL, 0);
    return TestHostModule::Finish(on);
}

VALUE TestHostInput::KeyState(VALUE, VALUE vk)
{
    SHORT state = GetKeyState(RubyArgs::VirtualKey(vk));
    // Returns the pair [down, toggled]: the high bit of the state tells that the key is held, the
    // low bit that it is switched on.
    return TestHostModule::Finish(rb_assoc_new((state & 0x8000) ? Qtrue : Qfalse, (state & 1) ? Qtrue : Qfalse));
}

// The keyboard layout's name for the key of that virtual key, in its extended variant or not;
// nil when the layout maps the code to no key or has no name for it.
VALUE TestHostInput::KeyName(VALUE, VALUE vk, VALUE extended)
{
    UINT scan = MapVirtualKeyA(RubyArgs::VirtualKey(vk), MAPVK_VK_TO_VSC);
    char name[128] = {};
    // GetKeyNameTextA expects the layout of a key message's lParam: scan code from bit 16,
    // extended flag in bit 24. Scan code 0x1C gives 0x001C0000, or 0x011C0000 when extended.
    LONG lParam = static_cast<LONG>(scan << 16) | (RTEST(extended) ? 0x01000000 : 0);
    if (scan == 0 || GetKeyNameTextA(lParam, name, sizeof(name)) == 0)
        return TestHostModule::Finish(Qnil);
    return TestHostModule::Finish(RubyArgs::Utf8(TextCodec::Cp1252ToUtf8(name)));
}
