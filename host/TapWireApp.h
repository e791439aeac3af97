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
    // The toolkit's assertions, which by default open a dialog that blocks the host until a
    // person answers it, are written to Ruby's $stderr and the debug log instead, in every build.
    static void ReportAssertion(const wxString& file, int line, const wxString& function,
                                const wxString& condition, const wxString& message);

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(TapWireApp);
