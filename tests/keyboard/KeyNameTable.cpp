// Prints the key name table of the dialog: every name the key monitor writes for a pressed key,
// in lower case as the monitor keeps its text, one "code<TAB>name" a line. Tests of the
// extension's key texts walk it, so that the two cannot drift apart.
#include "bindings/wxKeyBind.h"

#include <wx/log.h>

#include <cstdio>

namespace {

// Beyond every key code the toolkit defines.
const int kLastKeyCode = 0xFFFF;

}  // namespace

int main()
{
    wxLog::EnableLogging(false);
    for (int code = 0; code <= kLastKeyCode; ++code) {
        const wxString name = wxKeyBind::KeyCodeToString(code).Lower();
        if (!name.empty())
            std::printf("%d\t%s\n", code, static_cast<const char*>(name.utf8_str()));
    }
    return 0;
}
