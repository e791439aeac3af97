#include "host/HostCodePage.h"

#include "platform/win32.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

bool IsHighSurrogate(wxUint32 unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(wxUint32 unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The system converts UTF-16 code units; a toolkit string holds code points (or, where the
// toolkit's own strings are UTF-16, the same units).
wxString FromUnits(const std::vector<WCHAR>& units)
{
    wxString text;
    for (size_t i = 0; i < units.size(); ++i) {
        wxUint32 code = units[i];
        if (IsHighSurrogate(code) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        text += wxUniChar(code);
    }
    return text;
}

std::vector<WCHAR> ToUnits(const wxString& text)
{
    std::vector<WCHAR> units;
    units.reserve(text.length());
    for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
        const wxUint32 code = (*c).GetValue();
        if (code > 0xFFFF) {
            units.push_back(static_cast<WCHAR>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<WCHAR>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<WCHAR>(code));
        }
    }
    return units;
}

}  // namespace

wxString HostCodePage::ToText(const char* bytes)
{
    return ToText(bytes, std::strlen(bytes));
}

wxString HostCodePage::ToText(const char* bytes, size_t length)
{
    if (length == 0 || length > INT_MAX)
        return wxString();
    const int count = static_cast<int>(length);
    std::vector<WCHAR> units(MultiByteToWideChar(CP_ACP, 0, bytes, count, nullptr, 0));
    if (units.empty())
        return wxString();
    MultiByteToWideChar(CP_ACP, 0, bytes, count, units.data(), static_cast<int>(units.size()));
    return FromUnits(units);
}

// No best fit: a character without a byte of its own becomes the code page's default, "?".
std::string HostCodePage::ToBytes(const wxString& text)
{
    const std::vector<WCHAR> units = ToUnits(text);
    if (units.empty())
        return std::string();
    const int count = static_cast<int>(units.size());
    std::string bytes(WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units.data(), count,
                                          nullptr, 0, nullptr, nullptr), '\0');
    if (bytes.empty())
        return bytes;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units.data(), count, &bytes[0],
                        static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}
