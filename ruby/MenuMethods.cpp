// The methods that name host menu commands by menu path, through the hidden frame's mirror.

#include "host/ExtensionState.h"
#include "host/HiddenFrame.h"
#include "menu/MirrorShortcuts.h"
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

// [[menu path, accelerator text], ...] of the host's commands that announce a shortcut, so that
// a script can tell which keys the host reacts to by itself.
VALUE MethodTWGetMenuShortcuts(VALUE)
{
    VALUE result = rb_ary_new();
    const std::vector<MenuShortcut> shortcuts = g_extensionState.hiddenFrame->MenuShortcuts();
    for (const MenuShortcut& shortcut : shortcuts)
        rb_ary_push(result, rb_assoc_new(RubyString(shortcut.path), RubyString(shortcut.accelerator)));
    return result;
}
