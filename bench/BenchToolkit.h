// The toolkit as the benchmarks start it: without a main loop of its own, as the extension
// runs inside the host.
#pragma once

class BenchToolkit {
public:
    // False, with the reason on stderr, when the toolkit cannot start (it needs a display).
    static bool Start(int argc, char** argv);
};
