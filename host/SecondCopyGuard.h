// Part of the library entry. Two plugins may each ship a copy of this library and require it
// from their own folders; the copy loaded second must start nothing, and its Init_TapWire raises
// LoadError. On Linux both copies would share the one toolkit library of the system, whose class
// registry, application factory and event tables a second copy's static initialisers would
// overwrite before any code of ours could refuse: the guard runs first of all the library's
// initialisers and keeps every later one from running, so that this copy never touches the
// toolkit and registers nothing to run at exit. On Windows each copy brings its own toolkit, and
// only the attach must not run.
#pragma once

class SecondCopyGuard {
public:
    // The folder of the copy that was loaded first (UTF-8 on Windows, the file system's bytes
    // on Linux), when this copy is not the first; null when it is the only one.
    static const char* OtherCopyFolder();
};
