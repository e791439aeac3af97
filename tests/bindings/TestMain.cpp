// The toolkit is started once for all tests: menus and controls need a GTK display (Xvfb).
#include "tests/bindings/TraceLog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {

// A failed toolkit assertion would open a dialog and wait for a person.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE() << "toolkit assertion at " << file << ":" << line << ": " << cond << " "
                  << msg;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxSetAssertHandler(FailOnAssert);
    TraceLog::Install();
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
