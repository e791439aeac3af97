// Key texts and method names on any text. A key code's name leads back to that code alone; a key
// text keeps its text and the modifiers it names through a key binding, the user command file's
// quoting and a change of ASCII case; a method name is one Ruby accepts as it is written into
// the file ("def name", ":name"), and naming a name again keeps it.
#include "bindings/UserCommandFormat.h"
#include "fuzz/FuzzText.h"
#include "bindings/wxKeyBind.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace {

[[noreturn]] void Fail(const char* what, const wxString& text)
{
    std::fprintf(stderr, "fuzz_key_text: %s: '%s'\n", what, text.utf8_string().c_str());
    std::abort();
}

void Check(bool holds, const char* what, const wxString& text)
{
    if (!holds)
        Fail(what, text);
}

// Every code that has a name, by name; built once over the whole range the toolkit uses.
const std::map<wxString, std::set<int>>& CodesByName()
{
    static const std::map<wxString, std::set<int>> names = [] {
        std::map<wxString, std::set<int>> byName;
        for (int code = -1024; code < 0x10000; ++code) {
            const wxString name = wxKeyBind::KeyCodeToString(code);
            if (!name.empty())
                byName[name].insert(code);
        }
        return byName;
    }();
    return names;
}

void CheckKeyCode(int code)
{
    const wxString name = wxKeyBind::KeyCodeToString(code);
    if (name.empty())
        return;
    const auto found = CodesByName().find(name);
    Check(found != CodesByName().end() && found->second == std::set<int>{code},
          "a key name that stands for another code too", name);
    Check(wxKeyBind::ModifiersFromText(name) == 0, "a key name that reads as a modifier", name);
}

wxString AsciiCase(const wxString& text, bool upper)
{
    wxString changed;
    for (wxUniChar c : text) {
        const wxUint32 v = c.GetValue();
        if (upper && v >= 'a' && v <= 'z')
            changed += wxUniChar(v - 'a' + 'A');
        else if (!upper && v >= 'A' && v <= 'Z')
            changed += wxUniChar(v - 'A' + 'a');
        else
            changed += c;
    }
    return changed;
}

void CheckKeyText(const wxString& text)
{
    const wxKeyBind key(text);
    Check(key.GetKeyText() == text, "a key binding that changed its text", text);
    const int flags = wxKeyBind::ModifiersFromText(text);
    Check(key.GetModifiers() == flags, "a key binding whose modifiers are not its text's", text);
    Check(flags >= 0 && flags <= (wxKeyBind::kAlt | wxKeyBind::kCtrl | wxKeyBind::kShift),
          "modifier flags beyond the three", text);
    Check(wxKeyBind::ModifiersFromText(AsciiCase(text, true)) == flags &&
              wxKeyBind::ModifiersFromText(AsciiCase(text, false)) == flags,
          "modifiers that depend on the case of the text", text);
    wxKeyBind copy;
    copy.CopyFrom(key);
    Check(copy.Equals(key) && key.Equals(copy), "a copy of a key binding that differs", text);
    // As the file holds it: one line, the text between quotes.
    const wxString quoted = "\"" + UserCommandFormat::Escape(text) + "\"";
    Check(quoted.Find('\n') == wxNOT_FOUND && quoted.Find('\r') == wxNOT_FOUND,
          "a quoted key text that breaks its line", text);
    Check(UserCommandFormat::QuotedText(quoted) == text, "a key text the quoting changed", text);
}

bool IsNameCharacter(wxUniChar c)
{
    const wxUint32 v = c.GetValue();
    return (v >= 'A' && v <= 'Z') || (v >= 'a' && v <= 'z') || (v >= '0' && v <= '9') || v == '_';
}

// What Ruby refuses after "def " and ":" (an empty name, a leading digit, the numbered block
// parameters "_1" to "_9") the prefix rules out; past it, one character for each character of
// the description, or for each pair where the toolkit's strings are UTF-16.
void CheckMethodName(const wxString& description)
{
    const wxString prefix = "Menu_";
    const wxString name = UserCommandFormat::MethodName(description);
    Check(name.StartsWith(prefix), "a method name without its prefix", description);
    for (wxUniChar c : name)
        Check(IsNameCharacter(c), "a method name with a character Ruby refuses", description);
    const size_t named = name.length() - prefix.length();
    Check(named <= description.length() &&
              (sizeof(wchar_t) == 2 ? 2 * named >= description.length()
                                    : named == description.length()),
          "a method name of another length than its description", description);
    Check(UserCommandFormat::MethodName(name) == prefix + name,
          "a method name that changes when named again", description);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The debug message of every key code without a name.
    wxLog::SetLogLevel(wxLOG_Info);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    CheckKeyCode(input.ConsumeIntegral<int>());
    const wxString text = TextOf(input.ConsumeRemainingBytesAsString());
    CheckKeyText(text);
    CheckMethodName(text);
    return 0;
}
