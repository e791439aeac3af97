// The quoted text of a line of the user command file: what follows the line's first double
// quote up to the next one that no backslash escapes (to the line's end when there is none),
// with the escapes undone ("\\", "\"", "\#" and "\xHH"; a backslash before anything else
// stays). The same for a line as decoded text and as the file's bytes.
#pragma once

#include <wx/string.h>

#include <cstddef>

class QuotedTextParser {
public:
    // The line is given as units, one or more per character, with size(), Ascii(n) (the
    // character of unit n when it is ASCII, else 0) and Append(text, from, to), which appends
    // the characters of the units from to to. Everything the text is read by is ASCII, so the
    // characters of other units are taken as a whole.
    // The quoted text into text, which keeps its buffer: a reader takes one per line.
    template <typename Units>
    static void Parse(const Units& line, wxString& text);

private:
    template <typename Units>
    static size_t FirstQuote(const Units& line);
    // The character an escape at unit n stands for and how many units after the backslash it
    // takes; -1 when none starts there.
    template <typename Units>
    static int EscapeAt(const Units& line, size_t n, size_t* taken);
    static int HexValue(char c);
};

template <typename Units>
void QuotedTextParser::Parse(const Units& line, wxString& text)
{
    const size_t length = line.size();
    size_t n = FirstQuote(line);
    text.clear();
    if (n == length)
        return;
    size_t piece = ++n;
    for (; n < length && line.Ascii(n) != '"'; ++n) {
        size_t taken = 0;
        const int escaped = EscapeAt(line, n, &taken);
        if (escaped < 0)
            continue;
        line.Append(text, piece, n);
        text += static_cast<wchar_t>(escaped);
        n += taken;
        piece = n + 1;
    }
    line.Append(text, piece, n);
}

template <typename Units>
size_t QuotedTextParser::FirstQuote(const Units& line)
{
    size_t n = 0;
    while (n < line.size() && line.Ascii(n) != '"')
        ++n;
    return n;
}

template <typename Units>
int QuotedTextParser::EscapeAt(const Units& line, size_t n, size_t* taken)
{
    if (line.Ascii(n) != '\\' || n + 1 >= line.size())
        return -1;
    const char next = line.Ascii(n + 1);
    *taken = 1;
    if (next == '\\' || next == '"' || next == '#')
        return next;
    *taken = 3;
    if (n + 3 >= line.size() || next != 'x')
        return -1;
    const int high = HexValue(line.Ascii(n + 2));
    const int low = HexValue(line.Ascii(n + 3));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}
