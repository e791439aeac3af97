// Text across the Ruby boundary: Ruby strings are UTF-8, the extension's are wxStrings.
#pragma once

#include <wx/string.h>

#include <ruby.h>

// Converts with rb_string_value, so a non-String raises TypeError before anything else
// happens; a string without data is empty. The string's own encoding decides how it is read:
// binary, US-ASCII and Windows-1252 strings are host bytes, Unicode ones are decoded, and others
// are transcoded first, raising the transcoder's error for bytes they cannot convert.
wxString StringFromRuby(VALUE value);

// A new UTF-8 Ruby String.
VALUE RubyString(const wxString& text);
