// Menu texts with a trailing "(&X)" mnemonic or an escaped "&&", each with the menu path that
// the key binding model gives the command of its leaf: labels without their "&" mnemonics and
// accelerator text, "(&X)" keeping its "(X)" and "&&" reading as "&".
#pragma once

struct LabelPathCase {
    const char* title;
    const char* branch;   // a submenu between the title and the leaf, or null
    const char* leaf;
    const char* path;
};

inline const LabelPathCase kLabelPathCases[] = {
    {"&Edit", nullptr, "&Copy\tCtrl+C", "Edit/Copy"},
    {"&Tools(&T)", nullptr, "Options(&O)\tCtrl+O", "Tools(T)/Options(O)"},
    {"&Edit", nullptr, "&Tools(&T)", "Edit/Tools(T)"},
    {"&Edit", nullptr, "Save && Close", "Edit/Save & Close"},
    {"&Edit", nullptr, "A(&&B)", "Edit/A(&B)"},
    {"File && Stuff", nullptr, "&Open", "File & Stuff/Open"},
    {"&View(&V)", "Fish && Chips(&F)", "&Cod", "View(V)/Fish & Chips(F)/Cod"},
};
