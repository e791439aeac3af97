#include "host/HostCodePage.h"

#include <string.h>

namespace {

// Bytes 0x80 to 0x9F; the five the code page leaves undefined map to the C1 control of the
// same number, as the host's own conversion does, so every byte survives a round trip.
const wchar_t kHighBytes[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ToByte(wxUniChar c)
{
    const wxUint32 code = c.GetValue();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (int i = 0; i < 32; ++i) {
        if (static_cast<wxUint32>(kHighBytes[i]) == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

wxString HostCodePage::ToText(const char* bytes)
{
    return ToText(bytes, strlen(bytes));
}

wxString HostCodePage::ToText(const char* bytes, size_t length)
{
    wxString text;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes);
    for (const unsigned char* end = b + length; b != end; ++b) {
        if (*b >= 0x80 && *b < 0xA0)
            text += wxUniChar(static_cast<wxUint32>(kHighBytes[*b - 0x80]));
        else
            text += wxUniChar(static_cast<wxUint32>(*b));
    }
    return text;
}

std::string HostCodePage::ToBytes(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxString::const_iterator c = text.begin(); c != text.end(); ++c)
        bytes += ToByte(*c);
    return bytes;
}
