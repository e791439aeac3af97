// The methods that type key macros into the host and name keys, both through the handler's
// key macro player.

#include <cctype>

#include <wx/app.h>

#include "host/ExtensionState.h"
#include "macro/KeyMacroPlayer.h"
#include "ruby/RubyClassHandler.h"
#include "ruby/RubyMethods.h"
#include "ruby/RubyText.h"

namespace {

// Codes from the space to the grave accent name keys by their own character.
bool IsPrintableCode(unsigned long code)
{
    return code >= 32 && code <= 96;
}

// The layout's name for the key, trying the extended variant first; empty when it has none.
wxString LayoutKeyName(unsigned long code)
{
    const LONG scan = static_cast<LONG>(MapVirtualKeyA(static_cast<UINT>(code), MAPVK_VK_TO_VSC));
    char buffer[128] = {};
    if (GetKeyNameTextA((scan << 16) | 0x01000000, buffer, sizeof buffer) == 0)
        GetKeyNameTextA(scan << 16, buffer, sizeof buffer);
    for (char* c = buffer; *c; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    return wxString::From8BitData(buffer);
}

wxString KeyNameText(unsigned long code)
{
    const wxString name = LayoutKeyName(code);
    if (!name.empty())
        return "VK_" + name;
    if (IsPrintableCode(code))
        return wxString::Format("VK_%c", static_cast<char>(code));
    return "UNKNOWN";
}

wxString KeyMacroText(const KeyMacroPlayer& player, unsigned long code)
{
    const wxString keyword = player.KeywordForCode(static_cast<int>(code));
    if (!keyword.empty())
        return "{" + keyword + "}";
    if (IsPrintableCode(code))
        return wxString::Format("%c", static_cast<char>(code));
    return "{UNKNOWN}";
}

}  // namespace

VALUE MethodSendKeyMacro(VALUE, VALUE text)
{
    const wxString macro = StringFromRuby(text);
    const HWND host = g_extensionState.hostWindow;
    // The synthetic input goes to whatever has the focus, so the host must have it.
    EnableWindow(host, TRUE);
    SetFocus(host);
    SetForegroundWindow(host);
    g_extensionState.handler->m_player->Play(macro, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    SetFocus(host);
    return INT2FIX(0);
}

// The second argument is converted, so a non-number raises, and then not used.
VALUE MethodGetKeyInfo(VALUE, VALUE keyCode, VALUE extra)
{
    const unsigned long code = rb_num2ulong(keyCode);
    rb_num2ulong(extra);
    RubyClassHandler* handler = g_extensionState.handler;
    handler->m_keyInfoName = KeyNameText(code);
    handler->m_keyInfoMacro = KeyMacroText(*handler->m_player, code);
    return rb_ary_new_from_args(2, RubyString(handler->m_keyInfoName), RubyString(handler->m_keyInfoMacro));
}
