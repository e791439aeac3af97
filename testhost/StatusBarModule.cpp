#include "testhost/StatusBarModule.h"

#include "testhost/HostApplication.h"
#include "testhost/RubyArgs.h"
#include "testhost/TestHostModule.h"
#include "testhost/TextCodec.h"

#include <string>

void StatusBarModule::Define(VALUE testHost)
{
    VALUE sketchup = rb_define_module("Sketchup");
    rb_define_module_function(sketchup, "status_text=", SetStatusText, 1);
    rb_define_module_function(testHost, "status_text", StatusText, 0);
}

// The text is shown in the host's code page, as the application's status bar shows it. Being
// the application's call, not the test host's, it raises no error a TestHost block left.
VALUE StatusBarModule::SetStatusText(VALUE, VALUE text)
{
    StringValue(text);
    {
        std::string ansi = TextCodec::Utf8ToCp1252(std::string(RSTRING_PTR(text), RSTRING_LEN(text)));
        TestHostModule::App().Frame().SetStatusText(ansi);
    }
    return text;
}

VALUE StatusBarModule::StatusText(VALUE)
{
    VALUE text = Qnil;
    {
        text = RubyArgs::Utf8(TextCodec::Cp1252ToUtf8(TestHostModule::App().Frame().StatusText()));
    }
    return TestHostModule::Finish(text);
}
