/*
 * Converts script arguments into key codes, buttons, delays, hook kinds, window handles and menu
 * paths, and host values back into Ruby objects. The single-value converters leave through
 * rb_raise, which skips C++ destructors; Path builds strings, so it hands its exception back
 * instead.
 */
#include "testhost/RubyArgs.h"

#include <cctype>

BYTE RubyArgs::VirtualKey(VALUE value)
{
    if (RB_TYPE_P(value, T_STRING)) {
        const char* text = RSTRING_PTR(value);
        if (RSTRING_LEN(value) != 1 || !std::isalnum(static_cast<unsigned char>(text[0])))
            rb_raise(rb_eArgError, "a virtual key String names one letter or digit");
        // Virtual-key codes of letters and digits equal their uppercase ASCII codes, so "a" and
        // "A" both give 0x41.
        return static_cast<BYTE>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    int vk = NUM2INT(value);
    if (vk < 1 || vk > 254)
        rb_raise(rb_eArgError, "virtual key %d out of range", vk);
    return static_cast<BYTE>(vk);
}

UserInput::Button RubyArgs::Button(VALUE value)
{
    if (value == ID2SYM(rb_intern("left"))) return UserInput::kLeft;
    if (value == ID2SYM(rb_intern("right"))) return UserInput::kRight;
    if (value == ID2SYM(rb_intern("middle"))) return UserInput::kMiddle;
    rb_raise(rb_eArgError, "a button is :left, :right or :middle");
    return UserInput::kLeft;
}

DWORD RubyArgs::Milliseconds(VALUE seconds)
{
    double value = NUM2DBL(seconds);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0) || value > 86400)
        rb_raise(rb_eArgError, "seconds must lie between 0 and a day");
    // Rounds to the nearest millisecond: 0.0006 gives 1 and 0.0004 gives 0. A full day,
    // 86,400,000, fits a DWORD.
    return static_cast<DWORD>(value * 1000 + 0.5);
}

int RubyArgs::HookKind(VALUE kind)
{
    if (kind == ID2SYM(rb_intern("keyboard"))) return WH_KEYBOARD;
    if (kind == ID2SYM(rb_intern("mouse"))) return WH_MOUSE;
    rb_raise(rb_eArgError, "a hook kind is :keyboard or :mouse");
    return 0;
}

HWND RubyArgs::Window(VALUE handle)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(NUM2ULL(handle)));
}

VALUE RubyArgs::Handle(const void* handle)
{
    return handle ? ULL2NUM(reinterpret_cast<uintptr_t>(handle)) : Qnil;
}

VALUE RubyArgs::Utf8(const std::string& text)
{
    return rb_utf8_str_new(text.data(), static_cast<long>(text.size()));
}

VALUE RubyArgs::Error(VALUE exceptionClass, const std::string& message)
{
    return rb_exc_new_str(exceptionClass, Utf8(message));
}

bool RubyArgs::Path(VALUE value, HostMenu::Path* path, VALUE* error)
{
    if (RB_TYPE_P(value, T_STRING)) {
        std::string text(RSTRING_PTR(value), RSTRING_LEN(value));
        // "File/Export" gives two labels, "File/" gives "File" and an empty one, and an empty
        // String gives none. A label that itself holds "/" needs the Array form.
        for (size_t start = 0; !text.empty();) {
            size_t slash = text.find('/', start);
            path->push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos)
                break;
            start = slash + 1;
        }
        return true;
    }
    if (RB_TYPE_P(value, T_ARRAY)) {
        for (long i = 0; i < RARRAY_LEN(value); ++i) {
            VALUE label = rb_ary_entry(value, i);
            if (!RB_TYPE_P(label, T_STRING))
                break;
            path->emplace_back(RSTRING_PTR(label), RSTRING_LEN(label));
        }
        // A label that is no String ended the loop early and left the path shorter than the Array.
        // The comparison needs a path that was empty on entry.
        if (static_cast<long>(path->size()) == RARRAY_LEN(value))
            return true;
    }
    *error = Error(rb_eTypeError, "a menu path is a String or an Array of Strings");
    return false;
}
