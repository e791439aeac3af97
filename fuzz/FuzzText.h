// Text from fuzzed bytes for the targets that need any text: UTF-8 where the bytes are strict
// UTF-8, else one character per byte, so that both every Unicode character and every byte value
// are reached. The toolkit's own UTF-8 decoding also takes overlong forms, surrogates and code
// points beyond U+10FFFF, which no text of the host, the file or Ruby holds, and which the
// toolkit then refuses to encode.
#pragma once

#include <string>

#include <wx/string.h>

inline bool IsUnicodeText(const wxString& text)
{
    for (wxUniChar c : text) {
        const wxUint32 v = c.GetValue();
        if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
            return false;
    }
    return true;
}

// The text of bytes that are strict UTF-8, false for any others.
inline bool StrictUtf8(const std::string& bytes, wxString* text)
{
    *text = wxString::FromUTF8(bytes.data(), bytes.size());
    return (!text->empty() || bytes.empty()) && IsUnicodeText(*text) && text->utf8_string() == bytes;
}

inline wxString TextOf(const std::string& bytes)
{
    wxString text;
    if (StrictUtf8(bytes, &text))
        return text;
    text.clear();
    for (unsigned char b : bytes)
        text += wxUniChar(static_cast<wxUint32>(b));
    return text;
}
