/*
 * Lets Ruby scripts inspect and edit the host's live menus through Win32 menu calls. A path from
 * Ruby is resolved afresh in each call, either to a menu (FindMenu) or to an entry as its parent
 * menu plus position (FindEntry, built on FindRoute), so no handle or position is kept between
 * calls. A failed lookup fills an error value instead of raising, and the method passes it to
 * TestHostModule::Finish once its C++ objects are destroyed.
 */
#include "testhost/TestHostMenus.h"

#include "testhost/HostApplication.h"
#include "testhost/RubyArgs.h"
#include "testhost/TestHostModule.h"
#include "testhost/TextCodec.h"

namespace {

// An entry is addressed by position in its parent menu, since separators and submenus have no
// command identifier to find them by. The position holds only until entries before it are added or
// removed.
struct Entry {
    HMENU menu = nullptr;
    int position = -1;
};

HostMenu& Menu()
{
    return TestHostModule::App().Menu();
}

VALUE UnknownPath(const HostMenu::Path& path)
{
    return RubyArgs::Error(rb_eArgError, "no host menu entry " + HostMenu::Joined(path));
}

// The entry a path names; false with *error set when there is none.
bool FindEntry(VALUE value, Entry* entry, VALUE* error)
{
    std::vector<int> route;
    if (!TestHostMenus::FindRoute(value, &route, error))
        return false;
    // The route lists one position per level, so its last element is the entry's place in the menu
    // that holds it: for {0, 2} that is position 2 in the menu opened by the bar's entry 0.
    entry->menu = Menu().MenuOf(route);
    entry->position = route.back();
    return true;
}

// The menu a path names, the bar for an empty one; null with *error set when there is none.
HMENU FindMenu(VALUE value, VALUE* error)
{
    HostMenu::Path path;
    if (!RubyArgs::Path(value, &path, error))
        return nullptr;
    HMENU menu = Menu().FindMenu(path);
    // An empty path stands for the bar itself, so its failure means that there is no bar, not that
    // a name is wrong.
    if (!menu)
        *error = path.empty() ? RubyArgs::Error(rb_eArgError, "the host has no menu bar") : UnknownPath(path);
    return menu;
}

// text must already be a Ruby string: RSTRING_PTR does not check, so the callers run StringValue
// first.
std::string AnsiText(VALUE text)
{
    return TextCodec::Utf8ToCp1252(std::string(RSTRING_PTR(text), RSTRING_LEN(text)));
}

// One row serves both directions: SetMenuState applies its two flags, and MenuState tests for
// them.
struct StateName {
    const char* name;
    UINT enable;
    UINT check;
};
// The order here is the order of the symbols that menu_state returns. Each row sets both aspects,
// so choosing :checked also enables the entry and choosing :grayed also removes its check mark.
const StateName kStates[] = {
    {"enabled", MF_ENABLED, MF_UNCHECKED},
    {"grayed", MF_GRAYED, MF_UNCHECKED},
    {"disabled", MF_DISABLED, MF_UNCHECKED},
    {"checked", MF_ENABLED, MF_CHECKED},
};

const StateName* FindState(VALUE state)
{
    for (const StateName& name : kStates) {
        // Symbols are compared by identity, so the string "grayed" matches nothing and gives null.
        if (state == ID2SYM(rb_intern(name.name)))
            return &name;
    }
    return nullptr;
}

// A command gets a new identifier of the host (returned; nil for the separator "-"); a submenu
// is made empty and its handle returned. Position -1 appends.
VALUE InsertEntry(HMENU menu, const std::string& label, int at, bool submenu)
{
    UINT flags = MF_STRING;
    UINT_PTR item = 0;
    VALUE result = Qnil;
    // Tested before the separator, so a submenu labelled "-" is still a submenu.
    if (submenu) {
        flags |= MF_POPUP;
        // With MF_POPUP the item argument carries the submenu's handle instead of a command
        // identifier. Once attached, the submenu belongs to the parent menu and is destroyed with
        // it.
        item = reinterpret_cast<UINT_PTR>(CreatePopupMenu());
        result = RubyArgs::Handle(reinterpret_cast<void*>(item));
    } else if (label == "-") {
        flags |= MF_SEPARATOR;
    } else {
        item = Menu().NewCommand(0);
        result = UINT2NUM(static_cast<UINT>(item));
    }
    // A position counts from 0, and the new entry goes before the one that is there now; any
    // negative number appends.
    if (at < 0)
        AppendMenuA(menu, flags, item, label.c_str());
    else
        InsertMenuA(menu, static_cast<UINT>(at), flags | MF_BYPOSITION, item, label.c_str());
    return result;
}

}  // namespace

// route must come in empty: an empty path does not touch it, and the emptiness afterwards is what
// marks the failure. The bar itself therefore has no route, and an empty path ends in the unknown
// entry error.
bool TestHostMenus::FindRoute(VALUE value, std::vector<int>* route, VALUE* error)
{
    HostMenu::Path path;
    if (!RubyArgs::Path(value, &path, error))
        return false;
    if (!path.empty())
        *route = Menu().FindRoute(path);
    if (route->empty())
        *error = UnknownPath(path);
    return !route->empty();
}

void TestHostMenus::Define(VALUE module)
{
    rb_define_module_function(module, "menu_texts", MenuTexts, 1);
    rb_define_module_function(module, "menu_handle", MenuHandle, 1);
    rb_define_module_function(module, "command_id", CommandId, 1);
    rb_define_module_function(module, "set_menu_label", SetMenuLabel, 2);
    rb_define_module_function(module, "menu_state", MenuState, 1);
    rb_define_module_function(module, "set_menu_state", SetMenuState, 2);
    rb_define_module_function(module, "add_menu_item", AddMenuItem, -1);
    rb_define_module_function(module, "add_submenu", AddSubmenu, -1);
    rb_define_module_function(module, "remove_menu_item", RemoveMenuItem, 1);
}

// The raw texts, "&" and accelerator text included; "-" for a separator.
VALUE TestHostMenus::MenuTexts(VALUE, VALUE path)
{
    VALUE error = Qnil, texts = rb_ary_new();
    {
        HMENU menu = FindMenu(path, &error);
        for (int i = 0, count = HostMenu::Count(menu); i < count; ++i) {
            HostMenu::Item item = HostMenu::Read(menu, i);
            // The new string is pushed at once, so the array keeps it alive while later items are
            // read.
            rb_ary_push(texts, RubyArgs::Utf8(item.separator ? "-" : TextCodec::Cp1252ToUtf8(item.text)));
        }
    }
    return TestHostModule::Finish(texts, error);
}

VALUE TestHostMenus::MenuHandle(VALUE, VALUE path)
{
    VALUE error = Qnil;
    HMENU menu = FindMenu(path, &error);
    return TestHostModule::Finish(RubyArgs::Handle(menu), error);
}

// nil for an entry that opens a submenu.
VALUE TestHostMenus::CommandId(VALUE, VALUE path)
{
    VALUE error = Qnil, id = Qnil;
    Entry entry;
    // An entry that opens a submenu has no command identifier, so id stays nil without an error.
    if (FindEntry(path, &entry, &error) && !GetSubMenu(entry.menu, entry.position))
        id = UINT2NUM(GetMenuItemID(entry.menu, entry.position));
    return TestHostModule::Finish(id, error);
}

VALUE TestHostMenus::SetMenuLabel(VALUE, VALUE path, VALUE text)
{
    StringValue(text);
    VALUE error = Qnil;
    {
        Entry entry;
        if (FindEntry(path, &entry, &error))
            HostMenu::SetText(entry.menu, entry.position, AnsiText(text));
    }
    return TestHostModule::Finish(Qnil, error);
}

// The entry's state flags as [:grayed, :disabled, :checked], each when set; [] for a plain entry.
// MF_ENABLED and MF_UNCHECKED are 0, so only the flags that are set name a state.
VALUE TestHostMenus::MenuState(VALUE, VALUE path)
{
    VALUE error = Qnil, states = rb_ary_new();
    Entry entry;
    if (FindEntry(path, &entry, &error)) {
        UINT state = GetMenuState(entry.menu, static_cast<UINT>(entry.position), MF_BYPOSITION);
        for (const StateName& name : kStates) {
            // A state with the grayed and checked bits both set gives [:grayed, :checked]. The
            // "enabled" row has two zero flags and never matches.
            if ((name.enable && (state & name.enable)) || (name.check && (state & name.check)))
                rb_ary_push(states, ID2SYM(rb_intern(name.name)));
        }
    }
    return TestHostModule::Finish(states, error);
}

VALUE TestHostMenus::SetMenuState(VALUE, VALUE path, VALUE state)
{
    // Checked first, so a wrong state raises before the path is looked up and the menu is left as
    // it was.
    const StateName* name = FindState(state);
    if (!name)
        rb_raise(rb_eArgError, "a menu state is :enabled, :grayed, :disabled or :checked");
    VALUE error = Qnil;
    Entry entry;
    if (FindEntry(path, &entry, &error)) {
        UINT position = static_cast<UINT>(entry.position);
        // Enabling and checking are separate Win32 calls, and both are made so that nothing of the
        // previous state remains. The toolbar is refreshed only after both.
        EnableMenuItem(entry.menu, position, MF_BYPOSITION | name->enable);
        CheckMenuItem(entry.menu, position, MF_BYPOSITION | name->check);
        TestHostModule::App().Frame().RefreshToolbar();
    }
    return TestHostModule::Finish(Qnil, error);
}

VALUE TestHostMenus::AddMenuItem(int argc, VALUE* argv, VALUE)
{
    return Insert(argc, argv, false);
}

VALUE TestHostMenus::AddSubmenu(int argc, VALUE* argv, VALUE)
{
    return Insert(argc, argv, true);
}

// The text is converted to a string and the position to a number before the menu is looked up, so
// a wrong type raises before anything is created.
VALUE TestHostMenus::Insert(int argc, VALUE* argv, bool submenu)
{
    VALUE parent = Qnil, text = Qnil, position = Qnil;
    rb_scan_args(argc, argv, "21", &parent, &text, &position);
    StringValue(text);
    int at = NIL_P(position) ? -1 : NUM2INT(position);
    VALUE error = Qnil, result = Qnil;
    HMENU menu = FindMenu(parent, &error);
    if (menu)
        result = InsertEntry(menu, AnsiText(text), at, submenu);
    return TestHostModule::Finish(result, error);
}

VALUE TestHostMenus::RemoveMenuItem(VALUE, VALUE path)
{
    VALUE error = Qnil;
    Entry entry;
    // DeleteMenu also destroys the submenu that the entry opens, so a handle that add_submenu
    // returned for it is no longer valid afterwards.
    if (FindEntry(path, &entry, &error))
        DeleteMenu(entry.menu, static_cast<UINT>(entry.position), MF_BYPOSITION);
    return TestHostModule::Finish(Qnil, error);
}
