#include "bindings/UserCommandFormat.h"

#include "bindings/QuotedTextParser.h"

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

const char UserCommandFormat::kClassKeyword[] = "class";
const char UserCommandFormat::kClassLine[] = "class UserKbCommandDefinitions";
const char UserCommandFormat::kDefinitionMarker[] = "def ";
// With the parenthesis, so that a method named after a menu called "initialize..." does not
// end the method blocks.
const char UserCommandFormat::kInitializeMarker[] = "def initialize(";
const char UserCommandFormat::kActionMarker[] = "TWSendMenuAction";
const char UserCommandFormat::kRegistrationMarker[] = "#@kbJockey.RegisterCommand";

namespace {

const wxChar kCommentedRegistrationStart[] = wxS("        #@kbJockey.RegisterCommand(\"");

// Where the toolkit's strings are UTF-16 (on Windows), a character beyond the first 65,536 is a
// pair of code units.
bool StartsSurrogatePair(wxString::const_iterator c, wxString::const_iterator end)
{
    const wxUint32 first = (*c).GetValue();
    if (first < 0xD800 || first >= 0xDC00 || c + 1 == end)
        return false;
    const wxUint32 second = (*(c + 1)).GetValue();
    return second >= 0xDC00 && second < 0xE000;
}

bool IsAsciiLetterOrDigit(wxUniChar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A line break would end the line, for Ruby and for the reader alike; the other control
// characters are escaped too, so that the file holds printable text only.
bool IsControl(wxUniChar c)
{
    return c < 0x20 || c == 0x7F;
}

// A decoded line, one unit per character.
class WideUnits {
public:
    explicit WideUnits(const wxString& line) : m_chars(line.wx_str()), m_size(line.length()) {}

    size_t size() const { return m_size; }
    char Ascii(size_t n) const { return m_chars[n] < 0x80 ? static_cast<char>(m_chars[n]) : 0; }
    void Append(wxString& text, size_t from, size_t to) const
    {
        text.append(m_chars + from, to - from);
    }

private:
    const wchar_t* m_chars;
    size_t m_size;
};

// No method of Object or Kernel, and none of the file's own class, begins so: a menu labelled
// "initialize" or "__send__" must not replace the method Ruby or the file itself calls. It
// also keeps every name from beginning with a digit, and from being one of the numbered block
// parameters "_1" to "_9", which Ruby refuses after "def".
const wxChar kMethodPrefix[] = wxS("Menu_");

} // namespace

wxString UserCommandFormat::MethodName(const wxString& description)
{
    wxString name = kMethodPrefix;
    for (wxString::const_iterator c = description.begin(); c != description.end(); ++c) {
        if (StartsSurrogatePair(c, description.end())) {
            ++c;
            name += '_';
            continue;
        }
        name += IsAsciiLetterOrDigit(*c) || *c == '_' ? *c : wxUniChar('_');
    }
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
    wxString text;
    QuotedTextParser::Parse(WideUnits(line), text);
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
