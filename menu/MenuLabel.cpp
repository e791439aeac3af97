#include "menu/MenuLabel.h"

#include <wx/menu.h>

wxString MenuLabel::Of(const wxString& text)
{
    wxString label;
    {
        wxStringBufferLength buffer(label, text.length());
        buffer.SetLength(Write(text.wx_str(), text.length(), buffer));
    }
    return label;
}

wxString MenuLabel::OfItem(const wxMenuItem* item)
{
    return Of(item->GetItemLabel());
}

wxString MenuLabel::OfMenu(const wxMenuBar* bar, size_t position)
{
    return Of(bar->GetMenuLabel(position));
}

// As wxStripMenuCodes with wxStrip_Mnemonics and wxStrip_Accel reads a text, without a string
// of its own: every item's label is taken whenever a menu bar is indexed. An "&" makes the
// character after it plain, a TAB among them; a last "&" stands for nothing.
size_t MenuLabel::Write(const wchar_t* text, size_t length, wchar_t* label)
{
    const wchar_t* const end = text + length;
    wchar_t* out = label;
    for (; text != end && *text != '\t'; ++text) {
        if (*text == '&' && ++text == end)
            break;
        *out++ = *text;
    }
    return static_cast<size_t>(out - label);
}

bool MenuLabel::Reads(const wxString& text, std::wstring_view label)
{
    const wchar_t* c = text.wx_str();
    const wchar_t* const end = c + text.length();
    size_t matched = 0;
    for (; c != end && *c != '\t'; ++c) {
        if (*c == '&' && ++c == end)
            break;
        if (matched == label.size() || label[matched] != *c)
            return false;
        ++matched;
    }
    return matched == label.size();
}

wxString MenuLabel::WithoutAccelerator(const wxString& text)
{
    const wchar_t* const begin = text.wx_str();
    const wchar_t* const end = begin + text.length();
    for (const wchar_t* c = begin; c != end; ++c) {
        if (*c == '&') {
            if (++c == end)
                break;
            continue;
        }
        if (*c == '\t')
            return wxString(begin, static_cast<size_t>(c - begin));
    }
    return text;
}
