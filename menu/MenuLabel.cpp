#include "menu/MenuLabel.h"

#include <wx/menu.h>
#include <wx/utils.h>

wxString MenuLabel::Of(const wxString& text)
{
    return wxStripMenuCodes(text, wxStrip_Mnemonics | wxStrip_Accel);
}

wxString MenuLabel::OfItem(const wxMenuItem* item)
{
    return Of(item->GetItemLabel());
}

wxString MenuLabel::OfMenu(const wxMenuBar* bar, size_t position)
{
    return Of(bar->GetMenuLabel(position));
}
