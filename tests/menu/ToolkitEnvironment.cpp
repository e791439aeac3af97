#include "tests/menu/ToolkitEnvironment.h"

#include <wx/app.h>
#include <wx/init.h>

namespace {

const ::testing::Environment* const g_toolkit =
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

} // namespace

void ToolkitEnvironment::SetUp()
{
    static int argc = 1;
    static char name[] = "menu_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv)) << "the toolkit needs a display";
    wxSetAssertHandler(FailOnAssert);
}

void ToolkitEnvironment::TearDown()
{
    wxEntryCleanup();
}

void ToolkitEnvironment::FailOnAssert(const wxString& file, int line, const wxString&,
                                      const wxString& cond, const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << cond.utf8_string() << ": " << message.utf8_string();
}
