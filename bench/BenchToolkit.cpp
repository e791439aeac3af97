#include "bench/BenchToolkit.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

bool BenchToolkit::Start(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (wxEntryStart(argc, argv))
        return true;
    std::fprintf(stderr, "the toolkit needs a display\n");
    return false;
}
