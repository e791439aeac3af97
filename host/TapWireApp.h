// The application object that wxWidgets creates when the extension starts it inside the host.
#pragma once

#include <wx/app.h>

class TapWireApp : public wxApp {
public:
    TapWireApp();
    ~TapWireApp() override;

    // Parses no command line and creates no window: the host owns the process.
    bool OnInit() override;

private:
    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(TapWireApp);
