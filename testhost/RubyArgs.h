// Conversions between the TestHost module's Ruby values and the host's. Functions that can
// raise are only called first thing in a method, before any C++ object lives in its frame; the
// others report a problem as an exception object for the method to raise once its C++ objects
// are gone.
#pragma once

// Win32 first: ruby.h then keeps the Win32 TRUE and FALSE instead of defining its own.
#include "platform/win32.h"
#include "testhost/HostMenu.h"
#include "testhost/UserInput.h"

#include <ruby.h>

#include <string>

class RubyArgs {
public:
    // An Integer, or a one-character String naming a letter or digit key. May raise.
    static BYTE VirtualKey(VALUE value);
    // :left, :right or :middle. May raise.
    static UserInput::Button Button(VALUE value);
    // Non-negative seconds as milliseconds. May raise.
    static DWORD Milliseconds(VALUE seconds);
    // :keyboard or :mouse as WH_KEYBOARD or WH_MOUSE. May raise.
    static int HookKind(VALUE kind);
    static HWND Window(VALUE handle);   // may raise

    static VALUE Handle(const void* handle);   // nil for null
    static VALUE Utf8(const std::string& text);
    static VALUE Error(VALUE exceptionClass, const std::string& message);
    // A "/"-joined String or an Array of labels; false with *error set otherwise.
    static bool Path(VALUE value, HostMenu::Path* path, VALUE* error);
};
