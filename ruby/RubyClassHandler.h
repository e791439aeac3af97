// The native object behind the Ruby class TapWire: it defines the class and its methods, owns
// the list of registered objects, and parks the arguments of protected calls into Ruby.
#pragma once

#include <thread>

#include <wx/buffer.h>
#include <wx/string.h>

#include <ruby.h>

#include "ruby/CallbackErrorLog.h"

class HiddenFrame;
class KeyMacroPlayer;

// Where a running dispatch stands in the object list. Removals during the dispatch move it, so
// that it visits every entry that was there when it began and is still there, once, in order.
struct DispatchCursor {
    long next;
    long end;
    DispatchCursor* outer;
};

// Who may call a method of the class: any thread; only the host's thread, which loaded the
// extension and runs the toolkit; or that thread, as long as the method's own dispatches would
// not nest deeper than kMaxDispatchDepth (a callback that runs a menu command is called again
// from inside that command).
enum MethodCaller { kAnyThread, kHostThread, kHostThreadNesting };

class RubyClassHandler {
public:
    // Far beyond any nesting a script means, and far within the host thread's stack.
    static const int kMaxDispatchDepth = 32;

    RubyClassHandler();
    virtual ~RubyClassHandler();

    // Raises ThreadError or SystemStackError in the calling method when the caller may not call
    // it, before it has done anything; returns otherwise.
    void CheckCaller(MethodCaller caller) const;

    // Appends the object, also when it is registered already.
    void RegisterObject(VALUE obj);
    // Removes the first occurrence of the object, if any; the last one also cancels its timer.
    void UnregisterObject(VALUE obj);
    bool IsRegistered(VALUE obj) const;

    long ObjectCount() const { return RARRAY_LEN(m_objects); }
    VALUE ObjectAt(long index) const { return RARRAY_AREF(m_objects, index); }

    // A dispatch walks the list with a cursor between these calls; dispatches nest.
    void BeginDispatch(DispatchCursor* cursor);
    bool NextObject(DispatchCursor* cursor, VALUE* entry);
    void EndDispatch(DispatchCursor* cursor);

    HiddenFrame* m_frame;
    KeyMacroPlayer* m_player;  // owned
    VALUE m_rubyClass;

    // Arguments parked for the protected functions, which take a single VALUE.
    ID m_callMethod;
    int m_keyCode;
    int m_repeat;
    int m_modifiers;
    int m_x;
    int m_y;
    unsigned int m_menuId;
    wxString m_menuLabel;
    wxCharBuffer m_menuLabelUtf8;
    // The texts of the last GetKeyInfo result.
    wxString m_keyInfoName;
    wxString m_keyInfoMacro;
    VALUE m_probeObject;
    ID m_probeMethod;
    // Where the errors that callbacks raise are shown before they are dropped.
    CallbackErrorLog m_callbackErrors;

    // Called by the collector: keeps the registered objects and those with a timer alive.
    void MarkObjects() const;

private:
    void DefineClass();

    // Marks what MarkObjects names; reachable through the collector's own roots.
    VALUE m_marker;
    // The registered objects in registration order, a hidden Ruby Array. An object is
    // collected only once it has left the list (and has no timer); a finalizer would keep it.
    VALUE m_objects;
    DispatchCursor* m_cursors;  // the innermost running dispatch
    int m_dispatchDepth;        // the number of running dispatches
    std::thread::id m_hostThread;
};
