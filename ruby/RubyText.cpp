#include "ruby/RubyText.h"

#include <ruby/encoding.h>

#include "host/HostCodePage.h"

namespace {

// Strings whose bytes are the host's own: binary data, ASCII, and the host's code page itself.
bool HoldsHostBytes(rb_encoding* encoding)
{
    static const int kWindows1252 = rb_enc_find_index("Windows-1252");
    const int index = rb_enc_to_index(encoding);
    return index == rb_ascii8bit_encindex() || index == rb_usascii_encindex() || index == kWindows1252;
}

// Character by character; a byte that starts no character of the encoding is a host byte, so
// that text written with a stray byte escape still keeps that byte.
wxString DecodeUnicode(const char* data, long length, rb_encoding* encoding)
{
    wxString text;
    const char* end = data + length;
    for (const char* p = data; p < end;) {
        const int found = rb_enc_precise_mbclen(p, end, encoding);
        if (!MBCLEN_CHARFOUND_P(found)) {
            text += HostCodePage::ToText(p++, 1);
            continue;
        }
        text += wxUniChar(static_cast<wxUint32>(rb_enc_mbc_to_codepoint(p, end, encoding)));
        p += MBCLEN_CHARFOUND_LEN(found);
    }
    return text;
}

}  // namespace

wxString StringFromRuby(VALUE value)
{
    VALUE string = rb_string_value(&value);
    rb_encoding* encoding = rb_enc_get(string);
    // The byte-order mark of the dummy UTF-16 and UTF-32 only the transcoder reads.
    if (!HoldsHostBytes(encoding) && (!rb_enc_unicode_p(encoding) || rb_enc_dummy_p(encoding))) {
        encoding = rb_utf8_encoding();
        string = rb_str_encode(string, rb_enc_from_encoding(encoding), 0, Qnil);
    }
    const char* data = RSTRING_PTR(string);
    const long length = RSTRING_LEN(string);
    if (!data || length == 0)
        return wxString();
    const wxString text = HoldsHostBytes(encoding) ? HostCodePage::ToText(data, static_cast<size_t>(length))
                                                   : DecodeUnicode(data, length, encoding);
    // A transcoded string is referenced from here alone while its bytes are read.
    RB_GC_GUARD(string);
    return text;
}

VALUE RubyString(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return rb_utf8_str_new(utf8.data(), static_cast<long>(utf8.length()));
}
