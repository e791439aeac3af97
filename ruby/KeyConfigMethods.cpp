// The method that opens the keyboard configuration dialog over the host; it returns once the
// dialog has closed.

#include "host/ExtensionState.h"
#include "host/HiddenFrame.h"
#include "ruby/RubyMethods.h"

VALUE MethodTWCmdKeyConfig(VALUE)
{
    return INT2FIX(g_extensionState.hiddenFrame->RunKeyConfiguration());
}
