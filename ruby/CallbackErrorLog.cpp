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

// What a failed call raised, for the report: its class, or that it was a jump.
VALUE FailureText(VALUE raised)
{
    if (RB_TYPE_P(raised, T_OBJECT) && rb_obj_is_kind_of(raised, rb_eException))
        return rb_str_concat(rb_str_new_cstr("raised "), rb_class_name(rb_obj_class(raised)));
    return rb_str_new_cstr("was left by a jump");
}

// The error's own methods (message, backtrace, to_s of their results) are the script's code and
// may raise in turn; then the report goes on without that piece and says why. Returns Qundef
// when the function failed, with *failure saying how.
VALUE Guarded(VALUE (*function)(VALUE), VALUE argument, VALUE* failure)
{
    int state = 0;
    const VALUE result = rb_protect(function, argument, &state);
    if (state == 0)
        return result;
    *failure = FailureText(rb_errinfo());
    rb_set_errinfo(Qnil);
    return Qundef;
}

VALUE CallBacktrace(VALUE error)
{
    const VALUE backtrace = rb_funcall(error, rb_intern("backtrace"), 0);
    return RB_TYPE_P(backtrace, T_ARRAY) ? rb_ary_dup(backtrace) : rb_ary_new();
}

// A backtrace that cannot be read gives a note in place of its one line.
VALUE BacktraceOf(VALUE error)
{
    VALUE failure = Qnil;
    const VALUE backtrace = Guarded(CallBacktrace, error, &failure);
    if (backtrace != Qundef)
        return backtrace;
    return rb_ary_new_from_args(1, rb_str_concat(rb_str_new_cstr("(its backtrace "), rb_str_cat_cstr(failure, ")")));
}

VALUE LineText(VALUE line)
{
    return rb_obj_as_string(line);
}

VALUE MessageText(VALUE error)
{
    return rb_obj_as_string(rb_funcall(error, rb_intern("message"), 0));
}

// [text, piece]: a piece in an encoding that cannot join the text raises.
VALUE AppendPiece(VALUE pair)
{
    return rb_str_concat(RARRAY_AREF(pair, 0), RARRAY_AREF(pair, 1));
}

// Appends what the function makes of the argument, or a note in brackets naming the piece and
// what failed.
void AppendGuarded(VALUE text, VALUE (*function)(VALUE), VALUE argument, const char* piece)
{
    VALUE failure = Qnil;
    VALUE result = Guarded(function, argument, &failure);
    if (result != Qundef)
        result = Guarded(AppendPiece, rb_assoc_new(text, result), &failure);
    if (result == Qundef)
        rb_str_concat(rb_str_catf(text, "(its %s ", piece), rb_str_cat_cstr(failure, ")"));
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
    AppendGuarded(rb_str_cat_cstr(text, ": "), MessageText, error, "message");
    rb_str_cat_cstr(text, "\n");
    const long lines = RARRAY_LEN(backtrace) < kBacktraceLines ? RARRAY_LEN(backtrace) : kBacktraceLines;
    for (long i = 0; i < lines; ++i) {
        AppendGuarded(rb_str_cat_cstr(text, "\t"), LineText, RARRAY_AREF(backtrace, i), "backtrace line");
        rb_str_cat_cstr(text, "\n");
    }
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
        AppendGuarded(rb_str_cat_cstr(place, " at "), LineText, RARRAY_AREF(backtrace, 0), "backtrace line");
    const unsigned long count = ++(*report.counts)[std::string(RSTRING_PTR(place), RSTRING_LEN(place))];
    if (count == 1)
        return rb_io_write(rb_stderr, exception ? FullReport(headline, report.error, backtrace)
                                                : rb_str_cat_cstr(place, "\n"));
    if (IsPowerOfTwo(count))
        return rb_io_write(rb_stderr, rb_sprintf("%" PRIsVALUE " again, %lu times in all\n", place, count));
    return Qnil;
}
