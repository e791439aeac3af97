/*
 * Each function builds its bar from the innermost menu outwards, because Append hands a menu to
 * its parent. The caller owns the returned bar, and deleting it frees all its menus and items.
 */
#include "tests/bindings/TestMenus.h"

wxMenuBar* MakeFileBar()
{
    wxMenu* recent = new wxMenu;
    recent->Append(kIdOne, "One");
    wxMenu* file = new wxMenu;
    file->Append(kIdOpen, "&Open\tCtrl+O");
    file->Append(kIdRecent, "Recent", recent);
    file->Append(kIdSave, "&Save");
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(file, "&File");
    return bar;
}

wxMenuBar* MakeEditBar()
{
    wxMenu* special = new wxMenu;
    special->Append(kIdPasteText, "Text");
    wxMenu* edit = new wxMenu;
    edit->Append(kIdCopy, "&Copy\tCtrl+C");
    edit->Append(kIdPaste, "&Paste");
    edit->AppendSeparator();
    edit->Append(kIdSelectAll, "Select &All");
    edit->Append(kIdPasteSpecial, "Paste Special", special);
    // Decoded explicitly from UTF-8, so the label does not depend on the locale.
    edit->Append(kIdCafe, wxString::FromUTF8("Caf\xC3\xA9"));
    wxMenu* init = new wxMenu;
    init->Append(kIdNow, "Now");
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(edit, "&Edit");
    bar->Append(init, "initialize");
    return bar;
}
