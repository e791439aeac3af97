// The text of the user command file as its reader goes through it. The file stays the bytes it
// holds, and only the lines the reader takes are decoded: every text the reader looks for, the
// quotes, the escapes and the line ends are ASCII, and in each form kept here an ASCII byte is
// always that character while the bytes of any other character are none, so the bytes hold a
// text on a line exactly where the decoded line holds it.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

class UserCommandText {
public:
    // One line: its first byte, the byte after its last, and where the next line begins. CR LF,
    // LF and CR each end a line; a last line without an ending has none.
    struct Line {
        size_t begin;
        size_t end;
        size_t next;
    };

    static const size_t npos = std::string::npos;

    UserCommandText();
    // Files in a Unicode form (UTF-8, or another with its byte-order mark) read as such; any
    // other file reads as bytes of the host's code page, in which every byte is a character.
    explicit UserCommandText(std::string bytes);

    // The first position at or after from where the ASCII text occurs; npos when none does.
    size_t Find(const char* ascii, size_t from) const;
    // Whether the text is nothing but white space.
    bool IsBlank() const;
    Line LineAt(size_t position) const;
    bool Contains(const Line& line, const char* ascii) const;
    bool StartsWith(const Line& line, const char* ascii) const;
    // The line's quoted text (UserCommandFormat::QuotedText) into text, which keeps its
    // buffer; only the characters taken are decoded.
    void QuotedText(const Line& line, wxString& text) const;
    void AppendDecoded(wxString& text, std::string_view bytes) const;
    // Whether the line's quoted text (UserCommandFormat::QuotedText) is empty, without
    // decoding it: it is when the line has no double quote, or nothing or another double quote
    // follows the first.
    bool QuotedTextIsEmpty(const Line& line) const;

private:
    enum Form {
        kUtf8,
        kCodePage,
        // Decoded by the toolkit from another Unicode form, each character above ASCII kept as
        // kWideLead and six bytes of six bits each.
        kWide,
    };

    static const unsigned char kWideLead = 0xFF;

    void KeepWide(const wxString& text);
    static wxString DecodeWide(std::string_view bytes);
    std::string_view View(const Line& line) const;

    std::string m_bytes;
    Form m_form;
};
