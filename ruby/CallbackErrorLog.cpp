#include "ruby/CallbackErrorLog.h"

namespace {

// Enough of the backtrace to find the place without filling the console.
const long kBacktraceLines = 5;

struct PendingReport {
    std::map<std::string, unsigned long>* counts;
    VALUE object;
    ID callback;
    VALUE error;
};

bool IsPowerOfTwo(unsigned long count)
{
    return (count & (count - 1)) == 0;
}

VALUE BacktraceOf(VALUE error)
{
    const VALUE backtrace = rb_funcall(error, rb_intern("backtrace"), 0);
    return RB_TYPE_P(backtrace, T_ARRAY) ? backtrace : rb_ary_new();
}

// "Class#callback raised ErrorClass" for an exception, "Class#callback left by a jump" else.
VALUE Headline(const PendingReport& report, bool exception)
{
    const VALUE where = rb_sprintf("TapWire: %" PRIsVALUE "#%" PRIsVALUE,
                                   rb_class_name(rb_obj_class(report.object)), rb_id2str(report.callback));
    if (!exception)
        return rb_str_cat_cstr(where, " was left by a jump (throw or break) to outside the callback");
    return rb_str_concat(rb_str_cat_cstr(where, " raised "), rb_class_name(rb_obj_class(report.error)));
}

VALUE FullReport(VALUE headline, VALUE error, VALUE backtrace)
{
    const VALUE text = rb_str_dup(headline);
    rb_str_concat(rb_str_cat_cstr(text, ": "), rb_obj_as_string(rb_funcall(error, rb_intern("message"), 0)));
    rb_str_cat_cstr(text, "\n");
    const long lines = RARRAY_LEN(backtrace) < kBacktraceLines ? RARRAY_LEN(backtrace) : kBacktraceLines;
    for (long i = 0; i < lines; ++i)
        rb_str_cat_cstr(rb_str_concat(rb_str_cat_cstr(text, "\t"), rb_obj_as_string(RARRAY_AREF(backtrace, i))), "\n");
    return text;
}

}  // namespace

void CallbackErrorLog::Report(VALUE object, ID callback, VALUE error)
{
    PendingReport report = {&m_counts, object, callback, error};
    int state = 0;
    rb_protect(WriteReport, reinterpret_cast<VALUE>(&report), &state);
}

// The place is the first line of the backtrace: a message that names the receiver or a count
// does not make the same error at the same place a new one.
VALUE CallbackErrorLog::WriteReport(VALUE data)
{
    const PendingReport& report = *reinterpret_cast<const PendingReport*>(data);
    const bool exception = RB_TYPE_P(report.error, T_OBJECT) && rb_obj_is_kind_of(report.error, rb_eException);
    const VALUE headline = Headline(report, exception);
    const VALUE backtrace = exception ? BacktraceOf(report.error) : rb_ary_new();
    const VALUE place = rb_str_dup(headline);
    if (RARRAY_LEN(backtrace) > 0)
        rb_str_concat(rb_str_cat_cstr(place, " at "), rb_obj_as_string(RARRAY_AREF(backtrace, 0)));
    const unsigned long count = ++(*report.counts)[std::string(RSTRING_PTR(place), RSTRING_LEN(place))];
    if (count == 1)
        return rb_io_write(rb_stderr, exception ? FullReport(headline, report.error, backtrace)
                                                : rb_str_cat_cstr(place, "\n"));
    if (IsPowerOfTwo(count))
        return rb_io_write(rb_stderr, rb_sprintf("%" PRIsVALUE " again, %lu times in all\n", place, count));
    return Qnil;
}
