#include "ruby/RubyClassHandler.h"

#include "host/ExtensionState.h"
#include "host/HiddenFrame.h"
#include "macro/KeyMacroPlayer.h"
#include "ruby/RubyMethods.h"

namespace {

struct RubyMethod {
    const char* name;
    VALUE (*function)(ANYARGS);
    int arity;
};

// A method as the class registers it: the caller is checked first, so a refused call has done
// nothing.
template <MethodCaller caller, auto method>
struct CheckedMethod;

template <MethodCaller caller, typename... Args, VALUE (*method)(Args...)>
struct CheckedMethod<caller, method> {
    static VALUE Call(Args... args)
    {
        g_extensionState.handler->CheckCaller(caller);
        return method(args...);
    }
};

template <MethodCaller caller, auto method>
VALUE (*Checked())(ANYARGS)
{
    return RUBY_METHOD_FUNC((CheckedMethod<caller, method>::Call));
}

// Every method of the class, registered in this order.
const RubyMethod kMethods[] = {
    {"initialize", Checked<kAnyThread, MethodInitialize>(), 0},
    {"Logit", Checked<kAnyThread, MethodLogit>(), 1},
    {"GetMousePosition", Checked<kHostThread, MethodGetMousePosition>(), 0},
    {"SendKeyMacro", Checked<kHostThread, MethodSendKeyMacro>(), 1},
    {"GetKeyInfo", Checked<kHostThread, MethodGetKeyInfo>(), 2},
    {"TWTimerStart", Checked<kHostThreadNesting, MethodTWTimerStart>(), 1},
    {"TWTimerStop", Checked<kHostThreadNesting, MethodTWTimerStop>(), 0},
    {"TWGetVersion", Checked<kAnyThread, MethodTWGetVersion>(), 0},
    {"TWRemoveObject", Checked<kAnyThread, MethodTWRemoveObject>(), 1},
    {"TWGetMenuID", Checked<kHostThread, MethodTWGetMenuID>(), 1},
    {"TWWinFreeze", Checked<kHostThread, MethodTWWinFreeze>(), 1},
    {"TWSetFocusSketchUp", Checked<kHostThread, MethodTWSetFocusSketchUp>(), 0},
    {"TWSendMenuAction", Checked<kHostThreadNesting, MethodTWSendMenuAction>(), 1},
    {"TWCmdKeyConfig", Checked<kHostThreadNesting, MethodTWCmdKeyConfig>(), 0},
    {"TWGetMenuShortcuts", Checked<kHostThread, MethodTWGetMenuShortcuts>(), 0},
};

const char* CalledMethodName()
{
    return rb_id2name(rb_frame_this_func());
}

// The handler's marker object, of no class, so no script can reach it. Marking pins: the
// object list and the timers compare objects by their VALUE, which compaction would change.
void MarkHandlerObjects(void* handler)
{
    static_cast<const RubyClassHandler*>(handler)->MarkObjects();
}

// Filled by name: the function table has other members in each Ruby version.
rb_data_type_t MarkerType()
{
    rb_data_type_t type = {};
    type.wrap_struct_name = "TapWire objects";
    type.function.dmark = MarkHandlerObjects;
    return type;
}

const rb_data_type_t kMarkerType = MarkerType();

}  // namespace

RubyClassHandler::RubyClassHandler()
    : m_frame(nullptr),
      m_player(new KeyMacroPlayer),
      m_rubyClass(Qnil),
      m_callMethod(0),
      m_keyCode(0),
      m_repeat(0),
      m_modifiers(0),
      m_x(0),
      m_y(0),
      m_menuId(0),
      m_probeObject(Qnil),
      m_probeMethod(0),
      m_marker(Qnil),
      m_objects(Qnil),
      m_cursors(nullptr),
      m_dispatchDepth(0),
      m_hostThread(std::this_thread::get_id())
{
    rb_gc_register_address(&m_marker);
    m_marker = rb_data_typed_object_wrap(0, this, &kMarkerType);
    m_objects = rb_obj_hide(rb_ary_new());
    DefineClass();
}

RubyClassHandler::~RubyClassHandler()
{
    delete m_player;
    DATA_PTR(m_marker) = nullptr;
    rb_gc_unregister_address(&m_marker);
}

void RubyClassHandler::DefineClass()
{
    m_rubyClass = rb_define_class("TapWire", rb_cObject);
    // The arity comes from the table, so this calls the function itself, not the C++ macro of
    // the same name that wants it as a constant.
    for (const RubyMethod& method : kMethods)
        (rb_define_method)(m_rubyClass, method.name, method.function, method.arity);
}

// A timer ran out, a menu command came or input arrived while the method ran: each calls back
// into Ruby from inside it, so the depth counts the dispatches, not the methods.
void RubyClassHandler::CheckCaller(MethodCaller caller) const
{
    if (caller == kAnyThread)
        return;
    if (std::this_thread::get_id() != m_hostThread)
        rb_raise(rb_path2class("ThreadError"), "TapWire#%s called off the host's thread, which loaded TapWire",
                 CalledMethodName());
    if (caller == kHostThreadNesting && m_dispatchDepth >= kMaxDispatchDepth)
        rb_raise(rb_path2class("SystemStackError"), "TapWire#%s would nest callbacks more than %d dispatches deep",
                 CalledMethodName(), kMaxDispatchDepth);
}

void RubyClassHandler::RegisterObject(VALUE obj)
{
    rb_ary_push(m_objects, obj);
}

void RubyClassHandler::UnregisterObject(VALUE obj)
{
    const long count = ObjectCount();
    for (long i = 0; i < count; ++i) {
        if (ObjectAt(i) != obj)
            continue;
        rb_ary_delete_at(m_objects, i);
        for (DispatchCursor* cursor = m_cursors; cursor; cursor = cursor->outer) {
            if (i < cursor->next)
                --cursor->next;
            if (i < cursor->end)
                --cursor->end;
        }
        // Its timer would fire nothing, yet keep the object alive until it ran out.
        if (m_frame && !IsRegistered(obj))
            m_frame->CancelObjectTimer(obj);
        return;
    }
}

bool RubyClassHandler::IsRegistered(VALUE obj) const
{
    const long count = ObjectCount();
    for (long i = 0; i < count; ++i) {
        if (ObjectAt(i) == obj)
            return true;
    }
    return false;
}

// Runs inside the collector: it may mark, but must not allocate or call into Ruby.
void RubyClassHandler::MarkObjects() const
{
    // The collector may run while the constructor allocates the list, after the marker.
    if (NIL_P(m_objects))
        return;
    rb_gc_mark(m_objects);
    const long count = ObjectCount();
    for (long i = 0; i < count; ++i)
        rb_gc_mark(ObjectAt(i));
    if (m_frame)
        m_frame->Timers().VisitKeys([](TimerKey key) { rb_gc_mark(key); });
}

void RubyClassHandler::BeginDispatch(DispatchCursor* cursor)
{
    cursor->next = 0;
    cursor->end = ObjectCount();
    cursor->outer = m_cursors;
    m_cursors = cursor;
    ++m_dispatchDepth;
}

bool RubyClassHandler::NextObject(DispatchCursor* cursor, VALUE* entry)
{
    if (cursor->next >= cursor->end)
        return false;
    *entry = ObjectAt(cursor->next++);
    return true;
}

void RubyClassHandler::EndDispatch(DispatchCursor* cursor)
{
    m_cursors = cursor->outer;
    --m_dispatchDepth;
}

VALUE MethodInitialize(VALUE self)
{
    g_extensionState.handler->RegisterObject(self);
    return self;
}

// Any instance may remove any object, itself included.
VALUE MethodTWRemoveObject(VALUE, VALUE obj)
{
    g_extensionState.handler->UnregisterObject(obj);
    return obj;
}
