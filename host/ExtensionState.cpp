#include "host/ExtensionState.h"

ExtensionState g_extensionState;
