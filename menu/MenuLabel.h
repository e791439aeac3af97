// How a menu text reads as a label, the same wherever a label is shown, compared or made part
// of a menu path: in the mirror, in the key binding model and in the dialog. A path names
// labels, so the label "Save & Close" of the text "Save && Close" is how a path names it.
#pragma once

#include <string_view>

#include <wx/string.h>

class wxMenuBar;
class wxMenuItem;

class MenuLabel {
public:
    // The text without its "&" mnemonics ("&&" is a literal "&") and without what follows a
    // TAB. A trailing "(&X)" keeps its "(X)": the toolkit's own label functions cut it, so
    // that "Options(&O)" would answer to "Options" and never to its own text.
    static wxString Of(const wxString& text);
    static wxString OfItem(const wxMenuItem* item);
    static wxString OfMenu(const wxMenuBar* bar, size_t position);
    // Writes the label of the length characters at text to label, which has room for as
    // many; returns the label's length.
    static size_t Write(const wchar_t* text, size_t length, wchar_t* label);
    // Whether the text reads as the label, without a string of its own.
    static bool Reads(const wxString& text, std::wstring_view label);
    // The text up to the TAB at which its label ends: what the toolkit is given of a host text,
    // so that it has no accelerator to parse and keep. Its label is the text's.
    static wxString WithoutAccelerator(const wxString& text);
};
