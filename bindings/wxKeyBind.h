// One key combination that can be bound to a command: the text the user sees for it and the
// modifier flags derived from that text. Key strokes are only ever compared with each other,
// never with live keyboard events.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

class wxKeyBind {
public:
    // Modifier flags found in a key text.
    enum { kAlt = 1, kCtrl = 2, kShift = 4 };

    wxKeyBind();
    explicit wxKeyBind(const wxString& keyText);

    virtual void CopyFrom(const wxKeyBind& other);
    // The text and the flags it gives, in place: a stroke made and then copied costs a second
    // copy of the text for every key stroke read from a file.
    void SetKeyText(const wxString& keyText);
    virtual ~wxKeyBind();

    bool Equals(const wxKeyBind& other) const;

    int GetModifiers() const { return m_flags; }
    const wxString& GetKeyText() const { return m_keyText; }

    // The piece of key text a pressed key adds, or "" for a key without a name.
    static wxString KeyCodeToString(int keyCode);
    static wxString NumpadKeyName(int keyCode);
    static int ModifiersFromText(const wxString& text);
    static wxString KeyEventToString(const wxKeyEvent& event);

private:
    int m_flags;          // -1 until built from a text
    wxString m_keyText;
};
