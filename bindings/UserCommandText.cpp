#include "bindings/UserCommandText.h"

#include "bindings/QuotedTextParser.h"
#include "host/HostCodePage.h"

#include <wx/convauto.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

const unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The first CR or LF from b on, or end; eight bytes at a time, as the reader looks for the end
// of three lines per binding. The test flags no word that holds neither.
const char* FindLineEnd(const char* b, const char* end)
{
    const uint64_t ones = 0x0101010101010101ull;
    const uint64_t highs = 0x8080808080808080ull;
    while (end - b >= 8) {
        uint64_t word;
        std::memcpy(&word, b, sizeof word);
        const uint64_t lf = word ^ (ones * '\n');
        const uint64_t cr = word ^ (ones * '\r');
        const uint64_t flagged = (((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs;
        if (flagged)
            break;
        b += 8;
    }
    while (b != end && !IsLineEnd(*b))
        ++b;
    return b;
}

// Eight bytes at a time: nearly all of a user command file is ASCII.
const unsigned char* SkipAscii(const unsigned char* b, const unsigned char* end)
{
    while (end - b >= 8) {
        uint64_t word;
        std::memcpy(&word, b, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
        b += 8;
    }
    while (b != end && *b < 0x80)
        ++b;
    return b;
}

wchar_t* AppendCodePoint(wchar_t* out, wxUint32 code)
{
    if (sizeof(wchar_t) == 2 && code > 0xFFFF) {
        code -= 0x10000;
        *out++ = static_cast<wchar_t>(0xD800 + (code >> 10));
        *out++ = static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    } else {
        *out++ = static_cast<wchar_t>(code);
    }
    return out;
}

// One character of strict UTF-8 above ASCII, as the toolkit's converter takes it (no overlong
// forms, no surrogates, nothing beyond U+10FFFF); 0 when the bytes are none.
wxUint32 NextCodePoint(const unsigned char*& b, const unsigned char* end)
{
    static const wxUint32 kLeast[] = {0, 0x80, 0x800, 0x10000};
    wxUint32 code = *b++;
    const int extra = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : 1;
    if (code < 0xC2 || code > 0xF4 || end - b < extra)
        return 0;
    code &= 0x3F >> extra;
    for (int n = 0; n < extra; ++n, ++b) {
        if ((*b & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (*b & 0x3F);
    }
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return code;
}

// The toolkit's converter costs more than all the rest of reading the file.
bool IsUtf8(const unsigned char* b, const unsigned char* end)
{
    for (b = SkipAscii(b, end); b != end; b = SkipAscii(b, end)) {
        if (NextCodePoint(b, end) == 0)
            return false;
    }
    return true;
}

// Bytes known to be UTF-8, through a buffer of the stack: the text's own buffer would be
// allocated more than once.
void AppendUtf8(wxString& text, const unsigned char* b, const unsigned char* end)
{
    wchar_t chunk[256];
    wchar_t* out = chunk;
    while (b != end) {
        // Room for a character of two UTF-16 units.
        if (out + 2 > std::end(chunk)) {
            text.append(chunk, static_cast<size_t>(out - chunk));
            out = chunk;
        }
        if (*b < 0x80)
            *out++ = *b++;
        else
            out = AppendCodePoint(out, NextCodePoint(b, end));
    }
    text.append(chunk, static_cast<size_t>(out - chunk));
}

// The file's bytes as QuotedTextParser reads them.
class ByteUnits {
public:
    ByteUnits(const UserCommandText& text, std::string_view bytes) : m_text(text), m_bytes(bytes) {}

    size_t size() const { return m_bytes.size(); }
    char Ascii(size_t n) const { return m_bytes[n] & 0x80 ? 0 : m_bytes[n]; }
    void Append(wxString& text, size_t from, size_t to) const
    {
        m_text.AppendDecoded(text, m_bytes.substr(from, to - from));
    }

private:
    const UserCommandText& m_text;
    std::string_view m_bytes;
};

bool HasOtherUnicodeMark(const std::string& bytes)
{
    static const char* const kMarks[] = {"\xFF\xFE", "\xFE\xFF", "\0\0\xFE\xFF"};
    static const size_t kLengths[] = {2, 2, 4};
    for (size_t n = 0; n < 3; ++n) {
        if (bytes.size() >= kLengths[n] && std::memcmp(bytes.data(), kMarks[n], kLengths[n]) == 0)
            return true;
    }
    return false;
}

// UTF-16 and UTF-32 are known by their byte-order mark alone, and left to the toolkit; null
// when it cannot read them.
bool DecodeOtherUnicode(const std::string& bytes, wxString* text)
{
    const wxConvAuto unicodeOnly(wxFONTENCODING_MAX);
    size_t length = 0;
    const wxWCharBuffer wide = unicodeOnly.cMB2WC(bytes.data(), bytes.size(), &length);
    if (!wide.data())
        return false;
    *text = wxString(wide.data(), length);
    return true;
}

} // namespace

UserCommandText::UserCommandText()
    : m_form(kUtf8)
{
}

UserCommandText::UserCommandText(std::string bytes)
    : m_bytes(std::move(bytes)), m_form(kCodePage)
{
    wxString wide;
    if (HasOtherUnicodeMark(m_bytes)) {
        if (DecodeOtherUnicode(m_bytes, &wide))
            KeepWide(wide);
        return;
    }
    // A file that is no UTF-8 reads as bytes of the code page, its first three included.
    const size_t mark =
        m_bytes.size() >= 3 && std::memcmp(m_bytes.data(), kUtf8Mark, 3) == 0 ? 3 : 0;
    const unsigned char* start = reinterpret_cast<const unsigned char*>(m_bytes.data());
    if (IsUtf8(start + mark, start + m_bytes.size())) {
        m_form = kUtf8;
        m_bytes.erase(0, mark);
    }
}

void UserCommandText::KeepWide(const wxString& text)
{
    m_form = kWide;
    m_bytes.clear();
    for (wxUniChar c : text) {
        const wxUint32 code = c.GetValue();
        if (code < 0x80) {
            m_bytes += static_cast<char>(code);
            continue;
        }
        m_bytes += static_cast<char>(kWideLead);
        for (int shift = 30; shift >= 0; shift -= 6)
            m_bytes += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
    }
}

size_t UserCommandText::Find(const char* ascii, size_t from) const
{
    return m_bytes.find(ascii, from);
}

bool UserCommandText::IsBlank() const
{
    return m_bytes.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// A line's start lies a few bytes before what the reader found on it.
UserCommandText::Line UserCommandText::LineAt(size_t position) const
{
    const char* bytes = m_bytes.data();
    const size_t size = m_bytes.size();
    Line line;
    line.begin = position;
    while (line.begin > 0 && !IsLineEnd(bytes[line.begin - 1]))
        --line.begin;
    line.end = static_cast<size_t>(FindLineEnd(bytes + position, bytes + size) - bytes);
    const bool crLf = line.end + 1 < size && bytes[line.end] == '\r' && bytes[line.end + 1] == '\n';
    line.next = line.end == size ? size : line.end + (crLf ? 2 : 1);
    return line;
}

bool UserCommandText::Contains(const Line& line, const char* ascii) const
{
    return View(line).find(ascii) != std::string_view::npos;
}

bool UserCommandText::StartsWith(const Line& line, const char* ascii) const
{
    return View(line).substr(0, std::strlen(ascii)) == ascii;
}

// The line from its first double quote on holds the same quoted text, and memchr finds the
// quote faster than the parser's walk over the units before it.
void UserCommandText::QuotedText(const Line& line, wxString& text) const
{
    const std::string_view bytes = View(line);
    const size_t quote = bytes.find('"');
    QuotedTextParser::Parse(ByteUnits(*this, bytes.substr(std::min(quote, bytes.size()))), text);
}

void UserCommandText::AppendDecoded(wxString& text, std::string_view bytes) const
{
    switch (m_form) {
    case kUtf8: {
        const unsigned char* start = reinterpret_cast<const unsigned char*>(bytes.data());
        AppendUtf8(text, start, start + bytes.size());
        break;
    }
    case kWide:
        text += DecodeWide(bytes);
        break;
    default:
        text += HostCodePage::ToText(bytes.data(), bytes.size());
        break;
    }
}

wxString UserCommandText::DecodeWide(std::string_view bytes)
{
    wxString text;
    text.reserve(bytes.size());
    for (size_t n = 0; n < bytes.size(); ++n) {
        wxUint32 code = static_cast<unsigned char>(bytes[n]);
        if (code == kWideLead) {
            code = 0;
            for (int k = 0; k < 6; ++k)
                code = (code << 6) | (static_cast<unsigned char>(bytes[++n]) & 0x3F);
        }
        text += wxUniChar(code);
    }
    return text;
}

bool UserCommandText::QuotedTextIsEmpty(const Line& line) const
{
    const std::string_view view = View(line);
    const size_t quote = view.find('"');
    return quote == std::string_view::npos || quote + 1 == view.size() || view[quote + 1] == '"';
}

std::string_view UserCommandText::View(const Line& line) const
{
    return std::string_view(m_bytes).substr(line.begin, line.end - line.begin);
}
