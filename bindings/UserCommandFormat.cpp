#include "bindings/UserCommandFormat.h"

const char* const UserCommandFormat::kLeadLines[] = {
    "# This file is produced and overwritten by the TapWire user command dialog.",
    "# Any manual additions or changes will be lost, and may crash TapWire.",
    " ",
    "class UserKbCommandDefinitions",
    " ",
};
const int UserCommandFormat::kLeadLineCount = sizeof(kLeadLines) / sizeof(kLeadLines[0]);

const char* const UserCommandFormat::kInitializeLines[] = {
    "    def initialize(kbJockeyObj)",
    "        @kbJockey = kbJockeyObj",
    "        RegisterAllUserCommands();",
    "    end # initialization",
    " ",
    "    def RegisterAllUserCommands()",
};
const int UserCommandFormat::kInitializeLineCount =
    sizeof(kInitializeLines) / sizeof(kInitializeLines[0]);

const char* const UserCommandFormat::kClosingLines[] = {
    "    end # RegisterAllUserCommands",
    " ",
    "end # class UserKbCommandDefinitions",
};
const int UserCommandFormat::kClosingLineCount = sizeof(kClosingLines) / sizeof(kClosingLines[0]);

const wxChar UserCommandFormat::kEndLine[] = wxS("    end");
const wxChar UserCommandFormat::kBlankLine[] = wxS(" ");

const wxChar UserCommandFormat::kClassKeyword[] = wxS("class");
const wxChar UserCommandFormat::kClassLine[] = wxS("class UserKbCommandDefinitions");
const wxChar UserCommandFormat::kDefinitionMarker[] = wxS("def ");
// With the parenthesis, so that a method named after a menu called "initialize..." does not
// end the method blocks.
const wxChar UserCommandFormat::kInitializeMarker[] = wxS("def initialize(");
const wxChar UserCommandFormat::kActionMarker[] = wxS("TWSendMenuAction");
const wxChar UserCommandFormat::kRegistrationMarker[] = wxS("#@kbJockey.RegisterCommand");

namespace {

const wxChar kCommentedRegistrationStart[] = wxS("        #@kbJockey.RegisterCommand(\"");

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetterOrDigit(wxUniChar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c);
}

// A line break would end the line, for Ruby and for the reader alike; the other control
// characters are escaped too, so that the file holds printable text only.
bool IsControl(wxUniChar c)
{
    return c < 0x20 || c == 0x7F;
}

// For a name made of ASCII letters, digits and "_": "_1" to "_9" are reserved for numbered
// block parameters.
bool IsNumberedParameter(const wxString& name)
{
    return name.length() == 2 && name[0] == '_' && IsDigit(name[1]) && name[1] != '0';
}

int HexValue(wxUniChar c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The character a "\xHH" escape at position n stands for, or -1 when there is none.
int HexEscapeAt(const wxString& line, size_t n)
{
    if (n + 3 >= line.length() || line[n + 1] != 'x')
        return -1;
    const int high = HexValue(line[n + 2]);
    const int low = HexValue(line[n + 3]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

} // namespace

wxString UserCommandFormat::MethodName(const wxString& description)
{
    wxString name;
    for (wxUniChar c : description)
        name += IsAsciiLetterOrDigit(c) || c == '_' ? c : wxUniChar('_');
    // Ruby refuses a name that begins with a digit, and "def" needs a name. The leading "_"
    // that mends these can itself make a numbered parameter ("6" gives "_6"), so that check
    // comes after it.
    if (name.empty() || IsDigit(name[0]))
        name.Prepend("_");
    if (IsNumberedParameter(name))
        name.Prepend("_");
    return name;
}

wxString UserCommandFormat::Escape(const wxString& text)
{
    wxString escaped;
    for (wxUniChar c : text) {
        if (c == '\\' || c == '"' || c == '#')
            escaped << '\\' << c;
        else if (IsControl(c))
            escaped << wxString::Format("\\x%02X", static_cast<unsigned>(c.GetValue()));
        else
            escaped << c;
    }
    return escaped;
}

wxString UserCommandFormat::QuotedText(const wxString& line)
{
    const size_t start = line.find('"');
    if (start == wxString::npos)
        return wxString();
    wxString text;
    for (size_t n = start + 1; n < line.length(); ++n) {
        const wxUniChar c = line[n];
        if (c == '"')
            break;
        if (c == '\\' && n + 1 < line.length()) {
            const wxUniChar next = line[n + 1];
            if (next == '\\' || next == '"' || next == '#') {
                text << next;
                ++n;
                continue;
            }
            const int hex = HexEscapeAt(line, n);
            if (hex >= 0) {
                text << wxUniChar(hex);
                n += 3;
                continue;
            }
        }
        text << c;
    }
    return text;
}

// Put together rather than formatted: formatting costs more than the rest of writing a line.
wxString UserCommandFormat::DefinitionLine(const wxString& methodName)
{
    return wxS("    def ") + methodName;
}

wxString UserCommandFormat::ActionLine(const wxString& menuPath)
{
    return wxS("        @kbJockey.TWSendMenuAction(\"") + Escape(menuPath) + wxS("\");");
}

wxString UserCommandFormat::CommentedRegistration(const wxString& keyText,
                                                  const wxString& methodName)
{
    return kCommentedRegistrationStart + Escape(keyText) + wxS("\", self, :") + methodName +
           wxS(");");
}

bool UserCommandFormat::IsCommentedRegistration(const wxString& line)
{
    return line.StartsWith(kCommentedRegistrationStart);
}

wxString UserCommandFormat::ActiveRegistration(const wxString& commentedLine)
{
    wxString active = commentedLine;
    const size_t hash = active.find('#');
    if (hash != wxString::npos)
        active.erase(hash, 1);
    return active;
}
