// The methods that type key macros into the host and name keys, both through the handler's
// key macro player.

#include <cctype>

#include <wx/app.h>

#include "host/ExtensionState.h"
#include "macro/KeyMacroKeywords.h"
#include "macro/KeyMacroPlayer.h"
#include "ruby/RubyClassHandler.h"
#include "ruby/RubyMethods.h"
#include "ruby/RubyText.h"

namespace {

// Codes from the space to the grave accent name keys by their own character.
bool IsPrintableCode(UINT code)
{
    return code >= 32 && code <= 96;
}

// The keys the player sends as extended, and those the layout itself marks so (Num Lock,
// Break, the Windows keys): only these are named by the extended variant, so that Enter, Ctrl,
// Alt and the keypad digits are not taken for their keypad or right-hand twins.
bool IsExtendedKey(UINT code)
{
    const UINT layoutScan = MapVirtualKeyA(code, MAPVK_VK_TO_VSC_EX);
    return KeyMacroKeywords::IsExtendedKey(static_cast<int>(code)) || (layoutScan & 0xFF00) == 0xE000;
}

// The layout's name for the key, from its own variant or else the other; empty when it has none.
// A code the layout does not map has scan code 0, which is no key, so it is not asked to name
// one: a layout may still give a name to that scan code.
wxString LayoutKeyName(UINT code)
{
    const UINT layoutScan = MapVirtualKeyA(code, MAPVK_VK_TO_VSC);
    if (layoutScan == 0)
        return wxString();
    const LONG scan = static_cast<LONG>(layoutScan) << 16;
    const LONG extended = IsExtendedKey(code) ? 0x01000000 : 0;
    char buffer[128] = {};
    if (GetKeyNameTextA(scan | extended, buffer, sizeof buffer) == 0)
        GetKeyNameTextA(scan | (extended ^ 0x01000000), buffer, sizeof buffer);
    for (char* c = buffer; *c; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    return wxString::From8BitData(buffer);
}

wxString KeyNameText(UINT code)
{
    const wxString name = LayoutKeyName(code);
    if (!name.empty())
        return "VK_" + name;
    if (IsPrintableCode(code))
        return wxString::Format("VK_%c", static_cast<char>(code));
    return "UNKNOWN";
}

wxString KeyMacroText(const KeyMacroPlayer& player, UINT code)
{
    const wxString keyword = player.KeywordForCode(static_cast<int>(code));
    if (!keyword.empty())
        return "{" + keyword + "}";
    if (IsPrintableCode(code))
        return wxString::Format("%c", static_cast<char>(code));
    return "{UNKNOWN}";
}

// False when the player ran out of time and left the rest of the macro out.
bool PlayIntoHost(VALUE text)
{
    const wxString macro = StringFromRuby(text);
    const HWND host = g_extensionState.hostWindow;
    // The synthetic input goes to whatever has the focus, so the host must have it.
    EnableWindow(host, TRUE);
    SetFocus(host);
    SetForegroundWindow(host);
    const bool whole = g_extensionState.handler->m_player->Play(macro, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    SetFocus(host);
    return whole;
}

VALUE WriteCutShortNote(VALUE)
{
    return rb_io_write(rb_stderr, rb_str_new_cstr("SendKeyMacro: a macro plays for about a minute at most; "
                                                  "the rest of this one was not played\n"));
}

}  // namespace

// The note is written once no C++ object is alive, and a $stderr that raises is ignored.
VALUE MethodSendKeyMacro(VALUE, VALUE text)
{
    if (!PlayIntoHost(text)) {
        const VALUE previousError = rb_errinfo();
        int state = 0;
        rb_protect(WriteCutShortNote, Qnil, &state);
        rb_set_errinfo(previousError);
    }
    return INT2FIX(0);
}

// Both arguments are converted as the 32-bit unsigned longs of Windows, so a number beyond 32
// bits raises RangeError and a non-number TypeError; the second is then not used.
VALUE MethodGetKeyInfo(VALUE, VALUE keyCode, VALUE extra)
{
    const UINT code = static_cast<UINT>(rb_num2uint(keyCode));
    rb_num2uint(extra);
    RubyClassHandler* handler = g_extensionState.handler;
    handler->m_keyInfoName = KeyNameText(code);
    handler->m_keyInfoMacro = KeyMacroText(*handler->m_player, code);
    return rb_ary_new_from_args(2, RubyString(handler->m_keyInfoName), RubyString(handler->m_keyInfoMacro));
}
