// testhost: a stand-in of the modelling application with its embedded Ruby interpreter.
#include "testhost/HostApplication.h"
#include "testhost/HostOptions.h"
#include "testhost/RubyRuntime.h"

#include <cstdio>

int main(int argc, char** argv)
{
    HostOptions options;
    switch (options.Parse(argc, argv)) {
    case HostOptions::kShowUsage:
        std::fputs(HostOptions::Usage(), stdout);
        return 0;
    case HostOptions::kError:
        std::fprintf(stderr, "testhost: %s\n%s", options.m_error.c_str(), HostOptions::Usage());
        return 2;
    case HostOptions::kRun:
        break;
    }
    ruby_sysinit(RubyRuntime::Argc(), RubyRuntime::Argv());
    RUBY_INIT_STACK;
    HostApplication host(options);
    return host.Run();
}
