// The ANSI code page, Windows-1252, as MultiByteToWideChar and WideCharToMultiByte convert it.
#include "platform/Desktop.h"

#include <vector>

namespace {

const UINT kWindows1252 = 1252;
const char kDefaultChar = '?';

// Bytes 0x80 to 0x9F. The five the code page leaves undefined map to the C1 control of the same
// number, as Windows' own table maps them, so every byte survives a round trip.
const WCHAR kHighBytes[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

WCHAR ToUnit(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighBytes[byte - 0x80] : byte;
}

// -1 when the code page has no byte for the unit.
int ToByte(WCHAR unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (int i = 0; i < 32; ++i) {
        if (kHighBytes[i] == unit)
            return 0x80 + i;
    }
    return -1;
}

bool IsHighSurrogate(WCHAR unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(WCHAR unit) { return unit >= 0xDC00 && unit < 0xE000; }

bool KnownCodePage(UINT codePage) { return codePage == CP_ACP || codePage == kWindows1252; }

// What both functions do with an output buffer: a zero size asks for the size needed.
template <typename Unit>
int Deliver(const std::vector<Unit>& converted, Unit* out, int outCount)
{
    const int needed = static_cast<int>(converted.size());
    if (outCount == 0)
        return needed;
    if (outCount < needed) {
        standin::detail::fail(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    for (int i = 0; i < needed; ++i)
        out[i] = converted[i];
    return needed;
}

// A count of -1 means the input ends with a terminator, which the output then holds as well.
template <typename Unit>
int InputLength(const Unit* in, int count)
{
    if (count != -1)
        return count;
    int length = 0;
    while (in[length])
        ++length;
    return length + 1;
}

bool BadArguments(UINT codePage, const void* in, int inCount, const void* out, int outCount)
{
    const bool bad = !KnownCodePage(codePage) || !in || inCount == 0 || inCount < -1 ||
                     outCount < 0 || (outCount > 0 && !out) || in == out;
    if (bad)
        standin::detail::fail(ERROR_INVALID_PARAMETER);
    return bad;
}

}  // namespace

int WINAPI MultiByteToWideChar(UINT codePage, DWORD, LPCSTR multiByte, int multiByteCount,
                               LPWSTR wide, int wideCount)
{
    if (BadArguments(codePage, multiByte, multiByteCount, wide, wideCount))
        return 0;
    const int length = InputLength(multiByte, multiByteCount);
    std::vector<WCHAR> units;
    units.reserve(length);
    for (int i = 0; i < length; ++i)
        units.push_back(ToUnit(static_cast<unsigned char>(multiByte[i])));
    return Deliver(units, wide, wideCount);
}

// The stand-in never substitutes a similar character (the best fit Windows makes without
// WC_NO_BEST_FIT_CHARS): a character without a byte becomes the default character. A
// surrogate pair is one such character.
int WINAPI WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR wide, int wideCount, LPSTR multiByte,
                               int multiByteCount, LPCSTR defaultChar, LPBOOL usedDefaultChar)
{
    if (BadArguments(codePage, wide, wideCount, multiByte, multiByteCount))
        return 0;
    const int length = InputLength(wide, wideCount);
    const char substitute = defaultChar ? *defaultChar : kDefaultChar;
    bool usedDefault = false;
    std::vector<char> bytes;
    bytes.reserve(length);
    for (int i = 0; i < length; ++i) {
        const int byte = ToByte(wide[i]);
        usedDefault |= byte < 0;
        bytes.push_back(byte < 0 ? substitute : static_cast<char>(byte));
        if (IsHighSurrogate(wide[i]) && i + 1 < length && IsLowSurrogate(wide[i + 1]))
            ++i;
    }
    if (usedDefaultChar)
        *usedDefaultChar = usedDefault ? TRUE : FALSE;
    return Deliver(bytes, multiByte, multiByteCount);
}
