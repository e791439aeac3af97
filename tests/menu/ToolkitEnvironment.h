// The toolkit, started once for a test program of the menu mirror: it needs the display, and
// any toolkit assertion fails the running test.
#pragma once

#include <gtest/gtest.h>

#include <wx/string.h>

class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    static void FailOnAssert(const wxString& file, int line, const wxString& function,
                             const wxString& cond, const wxString& message);
};
