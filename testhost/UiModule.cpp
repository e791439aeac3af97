#include "testhost/UiModule.h"

#include "testhost/HostApplication.h"
#include "testhost/RubyArgs.h"
#include "testhost/TestHostModule.h"
#include "testhost/TextCodec.h"

VALUE UiModule::s_menuClass = Qnil;
VALUE UiModule::s_blocks = Qnil;

namespace {

// The application names its Plugins menu "Extensions" in later versions and answers to both.
struct MenuName {
    const char* name;
    const char* label;
};
const MenuName kMenuNames[] = {
    {"File", "File"}, {"Edit", "Edit"}, {"View", "View"}, {"Camera", "Camera"},
    {"Draw", "Draw"}, {"Tools", "Tools"}, {"Window", "Window"}, {"Plugins", "Plugins"},
    {"Extensions", "Plugins"}, {"Help", "Help"},
};

// The constants of UI.messagebox, which the application defines at the top level.
struct Constant {
    const char* name;
    int value;
};
const Constant kMessageBoxConstants[] = {
    {"MB_OK", MB_OK}, {"MB_OKCANCEL", MB_OKCANCEL}, {"MB_YESNO", MB_YESNO},
    {"IDOK", IDOK}, {"IDCANCEL", IDCANCEL}, {"IDYES", IDYES}, {"IDNO", IDNO},
};

const char kMessageBoxCaption[] = "SketchUp";

// A menu object holds the host's menu handle; the host owns the menu.
rb_data_type_t MenuType()
{
    rb_data_type_t type = {};
    type.wrap_struct_name = "Sketchup::Menu";
    return type;
}
const rb_data_type_t kMenuType = MenuType();

const char* LabelOf(const std::string& name)
{
    for (const MenuName& entry : kMenuNames) {
        if (name == entry.name)
            return entry.label;
    }
    return nullptr;
}

std::string AnsiText(VALUE text)
{
    return TextCodec::Utf8ToCp1252(std::string(RSTRING_PTR(text), RSTRING_LEN(text)));
}

HostMenu& HostMenus()
{
    return TestHostModule::App().Menu();
}

}  // namespace

void UiModule::Define()
{
    for (const Constant& constant : kMessageBoxConstants)
        rb_define_global_const(constant.name, INT2NUM(constant.value));
    VALUE ui = rb_define_module("UI");
    rb_define_module_function(ui, "menu", Menu, 1);
    rb_define_module_function(ui, "messagebox", MessageBox, -1);
    VALUE sketchup = rb_define_module("Sketchup");
    s_menuClass = rb_define_class_under(sketchup, "Menu", rb_cObject);
    rb_undef_alloc_func(s_menuClass);
    rb_define_method(s_menuClass, "add_item", AddItem, 1);
    rb_define_method(s_menuClass, "add_separator", AddSeparator, 0);
    rb_define_method(s_menuClass, "add_submenu", AddSubmenu, 1);
    s_blocks = rb_hash_new();
    rb_gc_register_mark_object(s_blocks);
}

VALUE UiModule::WrapMenu(HMENU menu)
{
    return rb_data_typed_object_wrap(s_menuClass, menu, &kMenuType);
}

HMENU UiModule::MenuOf(VALUE menu)
{
    return static_cast<HMENU>(rb_check_typeddata(menu, &kMenuType));
}

// A top-level menu of the application by its name; ArgumentError for any other name.
VALUE UiModule::Menu(VALUE, VALUE name)
{
    StringValue(name);
    const char* label = LabelOf(std::string(RSTRING_PTR(name), RSTRING_LEN(name)));
    if (!label)
        rb_raise(rb_eArgError, "no application menu named %" PRIsVALUE, name);
    HMENU menu = HostMenus().FindMenu({label});
    if (!menu)
        rb_raise(rb_eArgError, "the host shows no %s menu", label);
    return WrapMenu(menu);
}

// The box is the stand-in's, so it is journaled and answered at once when unattended.
VALUE UiModule::MessageBox(int argc, VALUE* argv, VALUE)
{
    VALUE text = Qnil, type = Qnil;
    rb_scan_args(argc, argv, "11", &text, &type);
    StringValue(text);
    UINT style = NIL_P(type) ? MB_OK : NUM2UINT(type);
    int answer = 0;
    {
        std::string ansi = AnsiText(text);
        answer = MessageBoxA(TestHostModule::App().Frame().Main(), ansi.c_str(), kMessageBoxCaption, style);
    }
    return TestHostModule::Finish(INT2NUM(answer));
}

// Appends a command of the host's own; choosing it, whichever way, runs the block.
VALUE UiModule::AddItem(VALUE self, VALUE text)
{
    StringValue(text);
    if (!rb_block_given_p())
        rb_raise(rb_eArgError, "add_item needs a block to run when the item is chosen");
    HMENU menu = MenuOf(self);
    VALUE block = rb_block_proc();
    UINT id = 0;
    {
        std::string label = AnsiText(text);
        id = HostMenus().NewCommand(0);
        AppendMenuA(menu, MF_STRING, id, label.c_str());
        std::string name = HostMenu::Label(label);
        HostMenus().SetAction(id, [id, name] { RunItem(id, name); });
    }
    rb_hash_aset(s_blocks, UINT2NUM(id), block);
    return UINT2NUM(id);
}

VALUE UiModule::AddSeparator(VALUE self)
{
    AppendMenuA(MenuOf(self), MF_SEPARATOR, 0, nullptr);
    return Qnil;
}

VALUE UiModule::AddSubmenu(VALUE self, VALUE text)
{
    StringValue(text);
    HMENU menu = MenuOf(self);
    HMENU submenu = CreatePopupMenu();
    {
        std::string label = AnsiText(text);
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), label.c_str());
    }
    return WrapMenu(submenu);
}

VALUE UiModule::CallItem(VALUE block)
{
    return rb_funcall(block, rb_intern("call"), 0);
}

// Runs from the host's window procedure: nothing may escape.
void UiModule::RunItem(UINT id, const std::string& label)
{
    VALUE block = rb_hash_lookup(s_blocks, UINT2NUM(id));
    if (NIL_P(block))
        return;
    int state = 0;
    rb_protect(CallItem, block, &state);
    if (state != 0)
        TestHostModule::BlockFailed("the menu item \"" + label + "\"");
}
