// The host is an ANSI program with Windows-1252 as its code page; Ruby strings are UTF-8.
#pragma once

#include <string>

class TextCodec {
public:
    static std::string Cp1252ToUtf8(const std::string& text);
    // Characters the code page lacks become "?", as WideCharToMultiByte's default character;
    // *unmapped, when given, receives the first of them (empty when there is none).
    static std::string Utf8ToCp1252(const std::string& text, std::string* unmapped = nullptr);
    // Texts journaled by the toolkit arrive in UTF-8, those of MessageBoxA in the code page.
    static std::string ToUtf8(const std::string& text);
    static bool IsUtf8(const std::string& text);

private:
    static void AppendUtf8(unsigned codePoint, std::string* out);
    static unsigned CodePoint(unsigned char byte);
    static int Cp1252Byte(unsigned codePoint);   // -1 when the code page lacks it
    static bool DecodeUtf8(const std::string& text, size_t* index, unsigned* codePoint);
};
