#include "testhost/RubyRuntime.h"

#include "testhost/TestHostModule.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

VALUE FullMessage(VALUE exception)
{
    return rb_funcall(exception, rb_intern("full_message"), 0);
}

VALUE RequireFile(VALUE path)
{
    return rb_require(StringValueCStr(path));
}

VALUE CallInstall(VALUE path)
{
    return rb_funcall(rb_const_get(rb_cObject, rb_intern("Sketchup")), rb_intern("install_from_archive"), 1, path);
}

VALUE MessageOf(VALUE exception)
{
    VALUE text = rb_obj_as_string(exception);
    return rb_sprintf("%" PRIsVALUE " (%" PRIsVALUE ")", text, rb_class_name(rb_obj_class(exception)));
}

VALUE RaiseDeferred(VALUE)
{
    TestHostModule::RaisePending();
    return Qnil;
}

std::vector<std::string> PluginFiles(const std::string& dir)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".rb")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

char g_program[] = "testhost";
char g_option[] = "-e";
char g_source[] = "";
const int kArgc = 3;
char* g_argv[kArgc + 1] = {g_program, g_option, g_source, nullptr};
int g_argc = kArgc;
char** g_argvPointer = g_argv;

}  // namespace

int* RubyRuntime::Argc()
{
    return &g_argc;
}

char*** RubyRuntime::Argv()
{
    return &g_argvPointer;
}

bool RubyRuntime::Start()
{
    ruby_init();
    // Not g_argc and g_argvPointer: ruby_sysinit may have replaced them with the process's own
    // command line, as it does on Windows.
    void* node = ruby_options(kArgc, g_argv);
    int status = 0;
    if (!ruby_executable_node(node, &status))
        return false;
    if (ruby_exec_node(node) != 0)
        return false;
    ruby_script(g_program);
    // Output written through at once is not lost when the host is killed.
    rb_funcall(rb_stdout, rb_intern("sync="), 1, Qtrue);
    rb_funcall(rb_stderr, rb_intern("sync="), 1, Qtrue);
    TestHostModule::Define();
    return true;
}

void RubyRuntime::SetLoadPath(const std::string& extDir, const std::string& pluginDir, const std::string& toolsDir)
{
    VALUE loadPath = rb_gv_get("$LOAD_PATH");
    // The application puts its Tools and Plugins folders on the load path, where a loader's
    // require 'sketchup.rb' finds the first.
    rb_ary_unshift(loadPath, rb_utf8_str_new_cstr(toolsDir.c_str()));
    if (!pluginDir.empty())
        rb_ary_unshift(loadPath, rb_utf8_str_new_cstr(pluginDir.c_str()));
    rb_ary_unshift(loadPath, rb_utf8_str_new_cstr(extDir.c_str()));
}

void RubyRuntime::SetArgv(const std::vector<std::string>& args)
{
    VALUE argv = rb_get_argv();
    rb_ary_clear(argv);
    for (const std::string& arg : args)
        rb_ary_push(argv, rb_utf8_str_new_cstr(arg.c_str()));
}

// A throw leaves its own record in the error info instead of an exception, and no catch on the
// far side of a window procedure or a plugin file can receive it: it becomes an error.
VALUE RubyRuntime::TakeError()
{
    VALUE error = rb_errinfo();
    rb_set_errinfo(Qnil);
    // A throw whose catch lies beyond the loop gives no exception; one that ran on the fiber of
    // the script's dispatch (where no catch of the script is seen) raised UncaughtThrowError.
    // Both are the same mistake.
    const bool uncaughtThrow = RTEST(rb_obj_is_kind_of(error, rb_const_get(rb_cObject, rb_intern("UncaughtThrowError"))));
    if (RB_TYPE_P(error, T_OBJECT) && RTEST(rb_obj_is_kind_of(error, rb_eException)) && !uncaughtThrow)
        return error;
    return rb_exc_new_cstr(rb_eRuntimeError, "throw with no catch on this side of the host's loop");
}

std::string RubyRuntime::Describe(VALUE exception)
{
    int state = 0;
    VALUE text = rb_protect(FullMessage, exception, &state);
    if (state != 0 || !RB_TYPE_P(text, T_STRING)) {
        rb_set_errinfo(Qnil);
        return "(an exception whose message cannot be read)";
    }
    return std::string(RSTRING_PTR(text), RSTRING_LEN(text));
}

void RubyRuntime::ReportAndClear(const std::string& context)
{
    Report(context, TakeError());
}

void RubyRuntime::Report(const std::string& context, VALUE exception)
{
    std::string message = Describe(exception);
    std::fprintf(stderr, "testhost: %s raised:\n%s\n", context.c_str(), message.c_str());
    std::fflush(stderr);
}

void RubyRuntime::LoadPlugins(const std::string& dir)
{
    for (const std::string& file : PluginFiles(dir)) {
        int state = 0;
        rb_load_protect(rb_utf8_str_new_cstr(file.c_str()), 0, &state);
        if (state != 0)
            ReportAndClear("plugin " + file);
    }
}

// Required, not loaded, so that a loader's own require of one of them does not run it again.
bool RubyRuntime::LoadTools(const std::string& dir)
{
    for (const std::string& file : PluginFiles(dir)) {
        int state = 0;
        rb_protect(RequireFile, rb_utf8_str_new_cstr(file.c_str()), &state);
        if (state != 0) {
            ReportAndClear("the host's own " + file);
            return false;
        }
    }
    return true;
}

bool RubyRuntime::InstallArchive(const std::string& path)
{
    int state = 0;
    rb_protect(CallInstall, rb_utf8_str_new_cstr(path.c_str()), &state);
    if (state == 0)
        return true;
    VALUE error = TakeError();
    VALUE message = rb_protect(MessageOf, error, &state);
    if (state != 0) {
        rb_set_errinfo(Qnil);
        message = rb_str_new_cstr("(an exception whose message cannot be read)");
    }
    std::fprintf(stderr, "testhost: --install %s: %s\n", path.c_str(), StringValueCStr(message));
    std::fflush(stderr);
    return false;
}

int RubyRuntime::RunScripts(const std::vector<std::string>& scripts)
{
    TestHostModule::SetDeferErrors(true);
    int state = 0;
    for (size_t i = 0; i < scripts.size() && state == 0; ++i)
        state = RunScript(scripts[i]);
    return state;
}

// A block of TestHost.after that failed after the script's last TestHost call fails the script
// here, as if the script itself had raised it.
int RubyRuntime::RunScript(const std::string& script)
{
    std::error_code error;
    std::string path = std::filesystem::absolute(script, error).string();
    ruby_script(script.c_str());
    int state = 0;
    rb_load_protect(rb_utf8_str_new_cstr(path.c_str()), 0, &state);
    if (state == 0)
        rb_protect(RaiseDeferred, Qnil, &state);
    return state;
}

int RubyRuntime::Finish(int state)
{
    int status = ruby_cleanup(state);
    std::string unreported = TestHostModule::TakeUnraisedError();
    if (!unreported.empty()) {
        std::fprintf(stderr, "testhost: a TestHost.after block raised:\n%s\n", unreported.c_str());
        status = status != 0 ? status : 1;
    }
    return status;
}
