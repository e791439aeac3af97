// Attaching the extension to the host process and detaching it again.
#pragma once

#include "platform/win32.h"

class TapWireApp;

// The library entry: the first process attach starts the toolkit and attaches to the host;
// FALSE fails the load. The process detach removes what the attach installed.
BOOL APIENTRY DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

// What the library entry does first, before the attach: false when another copy of the library
// is loaded, which must then start nothing; otherwise it quiets the toolkit's debug log in
// release builds and installs the toolkit bridge.
bool PrepareLibrary();
// What the Ruby entry point does first: a second copy's require raises LoadError naming the
// folder of the copy already loaded.
void RefuseSecondCopy();

// The start sequence; false (after telling the user) leaves the library loaded but inert.
bool StartExtension(TapWireApp* app);

// What the Ruby entry point does: after a full attach, defines the Ruby class and links its
// handler and the hidden frame; after a failed start, raises LoadError with the first failure.
void InitExtension();
