#include "host/TapWireApp.h"

#include "host/ExtensionState.h"

// The host has its own main loop; wxEntryStart creates this application through the factory.
wxIMPLEMENT_APP_NO_MAIN(TapWireApp);

wxBEGIN_EVENT_TABLE(TapWireApp, wxApp)
wxEND_EVENT_TABLE()

TapWireApp::TapWireApp()
{
    g_extensionState.app = this;
}

// A failed wxEntryStart deletes the application again; the state must not keep a stale pointer.
TapWireApp::~TapWireApp()
{
    if (g_extensionState.app == this)
        g_extensionState.app = nullptr;
}

bool TapWireApp::OnInit()
{
    g_extensionState.app = this;
    return true;
}
