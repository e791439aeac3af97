// The methods that name host menu commands by menu path, through the hidden frame's mirror.

#include "host/ExtensionState.h"
#include "host/HiddenFrame.h"
#include "ruby/RubyMethods.h"
#include "ruby/RubyText.h"

VALUE MethodTWGetMenuID(VALUE, VALUE path)
{
    const wxString text = StringFromRuby(path);
    return rb_int2inum(g_extensionState.hiddenFrame->LookupMenuId(text));
}

// Whether the path ran, fell back to keystrokes or waits for the host's menu to close is not
// reported.
VALUE MethodTWSendMenuAction(VALUE, VALUE path)
{
    const wxString text = StringFromRuby(path);
    g_extensionState.hiddenFrame->SendMenuAction(text);
    return Qtrue;
}
