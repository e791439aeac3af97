// The stand-in's ANSI code page, Windows-1252, as Windows' own table converts it.
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<WCHAR> Wide(const std::string& bytes)
{
    std::vector<WCHAR> units(bytes.size());
    const int count = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                                          units.data(), static_cast<int>(units.size()));
    units.resize(count);
    return units;
}

std::string Narrow(const std::vector<WCHAR>& units, BOOL* usedDefault = nullptr)
{
    std::string bytes(units.size(), '\0');
    const int count = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units.data(),
                                          static_cast<int>(units.size()), &bytes[0],
                                          static_cast<int>(bytes.size()), nullptr, usedDefault);
    bytes.resize(count);
    return bytes;
}

TEST(CodePage, BytesMapAsTheWindowsTable)
{
    struct {
        unsigned char byte;
        WCHAR unit;
    } cases[] = {
        {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x8A, 0x0160}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
        // the five bytes the code page leaves undefined
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Wide(byte), std::vector<WCHAR>{c.unit}) << "byte " << int(c.byte);
        EXPECT_EQ(Narrow({c.unit}), byte) << "unit " << c.unit;
    }
}

TEST(CodePage, EveryByteSurvivesARoundTrip)
{
    std::string bytes;
    for (int i = 1; i < 256; ++i)
        bytes += static_cast<char>(i);
    EXPECT_EQ(Narrow(Wide(bytes)), bytes);
}

TEST(CodePage, AWideCharacterWithoutAByteBecomesTheDefaultCharacter)
{
    struct {
        std::vector<WCHAR> units;
        std::string bytes;
    } cases[] = {
        {{'a', 0x0100, 'b'}, "a?b"},            // no best fit to "A"
        {{0xD83D, 0xDE00}, "?"},                // a surrogate pair is one character
        {{0xDC00, 'x'}, "?x"},                  // a lone surrogate
    };
    for (const auto& c : cases) {
        BOOL usedDefault = FALSE;
        EXPECT_EQ(Narrow(c.units, &usedDefault), c.bytes);
        EXPECT_TRUE(usedDefault);
    }
    BOOL usedDefault = TRUE;
    EXPECT_EQ(Narrow({'o', 'k'}, &usedDefault), "ok");
    EXPECT_FALSE(usedDefault);
    const WCHAR unit = 0x4E00;
    char byte = 0;
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, &unit, 1, &byte, 1, "#", nullptr), 1);
    EXPECT_EQ(byte, '#');
}

TEST(CodePage, SizesTerminatorsAndErrors)
{
    // A zero output size asks for the size; -1 converts up to and with the terminator.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, nullptr, 0), 3);
    WCHAR wide[4] = {};
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, wide, 4), 4);
    EXPECT_EQ(wide[3], 0);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr), 4);

    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, wide, 2), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    struct {
        UINT codePage;
        const char* in;
        int count;
    } invalid[] = {{CP_ACP, nullptr, 3}, {CP_ACP, "abc", 0}, {CP_ACP, "abc", -2}, {437, "abc", 3}};
    for (const auto& c : invalid) {
        SetLastError(0);
        EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, c.in, c.count, wide, 4), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
}

}  // namespace
