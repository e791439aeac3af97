// Errors that callbacks raise are dropped, so that the event goes on to the next object and no
// exception unwinds through the host; this log still shows them on $stderr, as the host's own
// Ruby console shows other errors. The same error from the same place is written in full once,
// then only counted, on a line of its own each time the count doubles.
#pragma once

#include <map>
#include <string>

#include <ruby.h>

class CallbackErrorLog {
public:
    // What the object's callback raised: an exception, or the marker of a jump (a throw to a
    // catch outside the callback) that could not leave it. Whatever writing the report raises
    // is dropped too.
    void Report(VALUE object, ID callback, VALUE error);

private:
    static VALUE WriteReport(VALUE report);

    std::map<std::string, unsigned long> m_counts;
};
