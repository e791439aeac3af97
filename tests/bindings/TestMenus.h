// The menu bars the tests walk and look paths up in. Ids are fixed so that expectations can
// name them.
#pragma once

#include <wx/menu.h>

enum TestMenuId {
    kIdOpen = 101, kIdRecent, kIdOne, kIdSave, kIdOld, kIdOlder, kIdLast, kIdMore, kIdDeep,
    kIdTail,
    kIdCopy = 201, kIdPaste, kIdSelectAll, kIdPasteSpecial, kIdPasteText, kIdCafe,
    kIdNow = 301,
};

// "&File": "&Open\tCtrl+O", "Recent" > "One", "&Save".
wxMenuBar* MakeFileBar();
// "&Edit": "&Copy\tCtrl+C", "&Paste", separator, "Select &All", "Paste Special" > "Text",
// "Café"; "initialize": "Now".
wxMenuBar* MakeEditBar();
