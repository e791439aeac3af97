// Text across the Ruby boundary: Ruby strings are UTF-8, the extension's are wxStrings.
#pragma once

#include <wx/string.h>

#include <ruby.h>

// Converts with rb_string_value, so a non-String raises TypeError before anything else
// happens; a string without data is empty. Bytes that are not UTF-8 are read as Windows-1252.
wxString StringFromRuby(VALUE value);

// A new UTF-8 Ruby String.
VALUE RubyString(const wxString& text);
