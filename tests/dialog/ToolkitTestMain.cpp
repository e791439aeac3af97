// Starts the toolkit for real (a display is needed) and runs the tests inside it. A failed
// toolkit assertion fails the test that caused it instead of opening a message box.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

class ToolkitTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion " << cond << " in " << func << ": " << msg;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(ToolkitTestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    wxSetAssertHandler(FailOnAssert);
    wxLog::EnableLogging(false);
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
