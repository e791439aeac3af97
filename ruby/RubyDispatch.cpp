#include "ruby/RubyDispatch.h"

#include "host/ExtensionState.h"
#include "ruby/RubyClassHandler.h"

namespace {

// The protected functions take one VALUE; everything else comes from the parked members.
RubyClassHandler& Parked()
{
    return *g_extensionState.handler;
}

VALUE ProbeFunction(VALUE)
{
    const RubyClassHandler& parked = Parked();
    return rb_respond_to(parked.m_probeObject, parked.m_probeMethod) ? Qtrue : Qfalse;
}

VALUE CallKeyFunction(VALUE entry)
{
    const RubyClassHandler& parked = Parked();
    return rb_funcall(entry, parked.m_callMethod, 3, INT2FIX(parked.m_keyCode),
                      INT2FIX(parked.m_repeat), INT2FIX(parked.m_modifiers));
}

VALUE CallMouseFunction(VALUE entry)
{
    const RubyClassHandler& parked = Parked();
    return rb_funcall(entry, parked.m_callMethod, 3, INT2FIX(parked.m_modifiers),
                      INT2FIX(parked.m_x), INT2FIX(parked.m_y));
}

VALUE CallMenuFunction(VALUE entry)
{
    const RubyClassHandler& parked = Parked();
    const wxCharBuffer& label = parked.m_menuLabelUtf8;
    return rb_funcall(entry, parked.m_callMethod, 2, rb_uint2inum(parked.m_menuId),
                      rb_utf8_str_new(label.data(), static_cast<long>(label.length())));
}

VALUE CallTimerFunction(VALUE entry)
{
    return rb_funcall(entry, Parked().m_callMethod, 0);
}

// A raised exception is written to the error log and dropped, and leaves no error state
// behind: $! is what it was before.
bool ProtectedCall(RubyClassHandler& handler, VALUE (*function)(VALUE), VALUE entry, ID method, VALUE* result)
{
    const VALUE previousError = rb_errinfo();
    int state = 0;
    *result = rb_protect(function, entry, &state);
    if (state == 0)
        return true;
    handler.m_callbackErrors.Report(entry, method, rb_errinfo());
    rb_set_errinfo(previousError);
    return false;
}

// Calls the method on every responding entry, in list order, with no early stop. Entries
// appended meanwhile are not visited; entries removed meanwhile are skipped without losing the
// others. The arguments are parked again before every call, as a nested dispatch from an
// earlier callback has overwritten them: the remaining objects get this dispatch's own.
template <typename Park>
bool DispatchToAll(RubyClassHandler& handler, ID method, VALUE (*call)(VALUE), const Park& park)
{
    DispatchCursor cursor;
    handler.BeginDispatch(&cursor);
    bool handled = false;
    VALUE entry = Qnil;
    while (handler.NextObject(&cursor, &entry)) {
        if (!ProbeObject(handler, entry, method))
            continue;
        park();
        handler.m_callMethod = method;
        VALUE result = Qnil;
        if (ProtectedCall(handler, call, entry, method, &result) && result != Qfalse)
            handled = true;
    }
    handler.EndDispatch(&cursor);
    return handled;
}

bool DispatchKey(RubyClassHandler& handler, const char* method, int keyCode, int repeat, int modifiers)
{
    return DispatchToAll(handler, rb_intern(method), CallKeyFunction, [&] {
        handler.m_keyCode = keyCode;
        handler.m_repeat = repeat;
        handler.m_modifiers = modifiers;
    });
}

const char* MouseMethod(MouseButtonEvent kind)
{
    static const char* const kNames[] = {"OnRButtonDown", "OnLButtonDown", "OnMButtonDown",
                                         "OnRButtonUp",   "OnLButtonUp",   "OnMButtonUp"};
    if (kind < kMouseRightDown || kind > kMouseMiddleUp)
        return nullptr;
    return kNames[kind - kMouseRightDown];
}

}  // namespace

bool ProbeObject(RubyClassHandler& handler, VALUE obj, ID method)
{
    handler.m_probeObject = obj;
    handler.m_probeMethod = method;
    VALUE result = Qfalse;
    static const ID kRespondTo = rb_intern("respond_to?");
    if (!ProtectedCall(handler, ProbeFunction, obj, kRespondTo, &result)) {
        handler.UnregisterObject(obj);
        return false;
    }
    return result == Qtrue;
}

bool DispatchKeyDown(RubyClassHandler& handler, int keyCode, int repeat, int modifiers)
{
    return DispatchKey(handler, "OnKeyDown", keyCode, repeat, modifiers);
}

bool DispatchKeyUp(RubyClassHandler& handler, int keyCode, int repeat, int modifiers)
{
    return DispatchKey(handler, "OnKeyUp", keyCode, repeat, modifiers);
}

bool DispatchMouse(RubyClassHandler& handler, MouseButtonEvent kind, int modifiers, int x, int y)
{
    const char* method = MouseMethod(kind);
    if (!method)
        return false;
    return DispatchToAll(handler, rb_intern(method), CallMouseFunction, [&] {
        handler.m_modifiers = modifiers;
        handler.m_x = x;
        handler.m_y = y;
    });
}

bool DispatchMenuSelected(RubyClassHandler& handler, unsigned int menuId, const wxString& label)
{
    const wxCharBuffer labelUtf8(label.utf8_str());
    return DispatchToAll(handler, rb_intern("OnMenuSelected"), CallMenuFunction, [&] {
        handler.m_menuId = menuId;
        handler.m_menuLabel = label;
        handler.m_menuLabelUtf8 = labelUtf8;
    });
}

void DispatchTimer(RubyClassHandler& handler, VALUE key)
{
    const ID method = rb_intern("OnTWTimerEvent");
    DispatchCursor cursor;
    handler.BeginDispatch(&cursor);
    VALUE entry = Qnil;
    while (handler.NextObject(&cursor, &entry)) {
        if (entry != key || !ProbeObject(handler, entry, method))
            continue;
        handler.m_callMethod = method;
        VALUE ignored = Qnil;
        ProtectedCall(handler, CallTimerFunction, entry, method, &ignored);
    }
    handler.EndDispatch(&cursor);
}
