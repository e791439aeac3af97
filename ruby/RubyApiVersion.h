// What differs between the Ruby versions the extension is built for (2.5 to 3.2): everything
// else calls Ruby's C API the same way for all of them and knows no version.
#pragma once

#include <ruby.h>
#include <ruby/version.h>

// The function of a block made in C: the yielded value, the data, and the arguments.
using BlockFunction = VALUE (*)(VALUE, VALUE, int, const VALUE*, VALUE);

// Ruby 2.5 declares rb_proc_new, and the block function type, with the old variadic form
// (ANYARGS, which is "..." in C++); the function itself is called with the same arguments.
inline VALUE NewProcFromBlockFunction(BlockFunction function, VALUE data)
{
#if RUBY_API_VERSION_CODE < 20600
    return rb_proc_new(reinterpret_cast<VALUE (*)(ANYARGS)>(function), data);
#else
    return rb_proc_new(function, data);
#endif
}
