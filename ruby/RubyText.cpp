#include "ruby/RubyText.h"

#include <wx/strconv.h>

wxString StringFromRuby(VALUE value)
{
    const VALUE string = rb_string_value(&value);
    const char* data = RSTRING_PTR(string);
    const long length = RSTRING_LEN(string);
    if (!data || length == 0)
        return wxString();
    const wxString text = wxString::FromUTF8(data, length);
    if (!text.empty())
        return text;
    return wxString(data, wxCSConv(wxFONTENCODING_CP1252), length);
}

VALUE RubyString(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return rb_utf8_str_new(utf8.data(), static_cast<long>(utf8.length()));
}
