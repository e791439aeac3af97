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
    template <typename Units>
    static wxString Parse(const Units& line);
    // The unit after the double quote that ends the quoted text, or the line's size.
    template <typename Units>
    static size_t End(const Units& line);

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
wxString QuotedTextParser::Parse(const Units& line)
{
    const size_t length = line.size();
    size_t n = FirstQuote(line);
    wxString text;
    if (n == length)
        return text;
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
    return text;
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
size_t QuotedTextParser::End(const Units& line)
{
    const size_t length = line.size();
    size_t n = FirstQuote(line);
    if (n == length)
        return length;
    for (++n; n < length && line.Ascii(n) != '"'; ++n) {
        size_t taken = 0;
        if (EscapeAt(line, n, &taken) >= 0)
            n += taken;
    }
    return n < length ? n + 1 : length;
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
