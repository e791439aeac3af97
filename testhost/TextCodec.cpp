#include "testhost/TextCodec.h"

namespace {

// 0x80..0x9F of Windows-1252; 0 where the code page leaves the byte undefined.
const unsigned short kHighControls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

}  // namespace

unsigned TextCodec::CodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0 && kHighControls[byte - 0x80] != 0)
        return kHighControls[byte - 0x80];
    return byte;
}

void TextCodec::AppendUtf8(unsigned codePoint, std::string* out)
{
    if (codePoint < 0x80) {
        *out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out += static_cast<char>(0xC0 | (codePoint >> 6));
        *out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out += static_cast<char>(0xE0 | (codePoint >> 12));
        *out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string TextCodec::Cp1252ToUtf8(const std::string& text)
{
    std::string out;
    for (unsigned char byte : text)
        AppendUtf8(CodePoint(byte), &out);
    return out;
}

bool TextCodec::DecodeUtf8(const std::string& text, size_t* index, unsigned* codePoint)
{
    unsigned char lead = static_cast<unsigned char>(text[*index]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || *index + length > text.size())
        return false;
    unsigned value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(text[*index + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (next & 0x3F);
    }
    *index += length;
    *codePoint = value;
    return true;
}

bool TextCodec::IsUtf8(const std::string& text)
{
    unsigned codePoint = 0;
    for (size_t i = 0; i < text.size();) {
        if (!DecodeUtf8(text, &i, &codePoint))
            return false;
    }
    return true;
}

std::string TextCodec::Utf8ToCp1252(const std::string& text, std::string* unmapped)
{
    std::string out;
    unsigned codePoint = 0;
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        bool decoded = DecodeUtf8(text, &i, &codePoint);
        if (!decoded)
            ++i;
        int byte = decoded ? Cp1252Byte(codePoint) : -1;
        if (byte < 0 && unmapped && unmapped->empty())
            *unmapped = text.substr(start, i - start);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

int TextCodec::Cp1252Byte(unsigned codePoint)
{
    for (unsigned b = 0; b < 256; ++b) {
        if (CodePoint(static_cast<unsigned char>(b)) == codePoint && (b < 0x80 || b >= 0xA0 || kHighControls[b - 0x80]))
            return static_cast<int>(b);
    }
    return -1;
}

std::string TextCodec::ToUtf8(const std::string& text)
{
    return IsUtf8(text) ? text : Cp1252ToUtf8(text);
}
