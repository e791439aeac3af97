// Part of the library entry on Linux. Two plugins may each ship a copy of this library and
// require it from their own folders. Both copies would share the one toolkit library of the
// system, whose class registry, application factory and event tables a second copy's static
// initialisers would overwrite before any code of ours could refuse (on Windows each copy
// brings its own toolkit). The guard runs first of all the library's initialisers; when another
// copy is already loaded, it keeps every later one from running, so that this copy never touches
// the toolkit, registers nothing to run at exit, and Init_TapWire raises LoadError.
#pragma once

class SecondCopyGuard {
public:
    // The folder of the copy that was loaded first, when this copy is not the first; null when
    // it is the only one.
    static const char* OtherCopyFolder();
};
