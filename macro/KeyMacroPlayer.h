// Turns a key macro into synthetic keyboard and mouse input for the host, interpreting it from left
// to right as it goes. One player serves the whole process; its modifier state outlives each macro,
// so modifiers held by one macro stay held, and a trailing prefix applies to the next macro.
#pragma once

#include <string>

#include <wx/string.h>

class wxWindow;

enum class KeyMode { Tap, Up, Down, On, Off };

class KeyMacroPlayer {
public:
    // Bits of m_modifierState. The one-shot bits apply to the next key only; the held bits follow
    // the "...DOWN"/"...UP" actions and mean the modifier key is down in the system.
    static const unsigned int kOneShotAlt = 0x01;
    static const unsigned int kOneShotShift = 0x02;
    static const unsigned int kOneShotCtrl = 0x04;
    static const unsigned int kHeldAlt = 0x08;
    static const unsigned int kHeldShift = 0x10;
    static const unsigned int kHeldCtrl = 0x20;
    static const unsigned int kHeldMask = kHeldAlt | kHeldShift | kHeldCtrl;

    // What a character needs, for PressModifiers: VkKeyScanA's shift-state byte moved up by 8.
    static const unsigned int kNeedShift = 0x100;
    static const unsigned int kNeedCtrl = 0x200;
    static const unsigned int kNeedAlt = 0x400;

    // Longest "WAIT" honoured, in milliseconds, and most taps of one key token (a tap waits 6 ms).
    static const int kLongestWait = 60000;
    static const int kMostRepeats = 10000;
    // The player blocks the host's user-interface thread, so one macro may hold it for about a
    // minute in all: waits and taps together; what is left then is not played.
    static const unsigned int kLongestPlayMs = 60000;

    KeyMacroPlayer();
    ~KeyMacroPlayer();

    // False when the macro ran out of time and its rest was not played.
    bool Play(const wxString& macro, wxWindow* attachWindow);
    wxString KeywordForCode(int code) const;

    void PressKey(int vk, bool forceExtended);
    void ReleaseKey(int vk, bool forceExtended);
    void TapKey(int vk, bool forceExtended);
    // Brings the toggle to the wanted state (0 or 1); returns the state before.
    int SetToggle(int vk, int wanted);
    void PressModifiers(unsigned int needs);
    void ReleaseModifiers();
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);

private:
    void WaitForUserModifiers(wxWindow* attachWindow);
    void StartClock();
    unsigned int Spent() const;
    bool OutOfTime();
    void Wait(int delay);
    void Pause(unsigned int ms);
    void SendKey(int vk, int scan, unsigned int flags);
    void Interpret(const std::string& macro);
    void TypeCharacter(char c);
    void TypeByCode(char c);
    void RunToken(const std::string& token);
    void RunKey(int vk, KeyMode mode, int count);
    void RunMouseButton(int button, KeyMode mode);
    void RunAction(int action, KeyMode mode, const std::string& argument);
    void TapAltAlone(KeyMode mode);
    void TapNumpadEnter(KeyMode mode);
    void SendOnce(int vk, KeyMode mode, bool tapExtended);
    void SetHeld(unsigned int heldBit, int vk, bool down);
    void EnterAltCode(const std::string& digits);
    void SendMouse(unsigned int flags);
    void ClearOneShot();

    int m_releaseDelay;
    int m_pressDelay;
    bool m_normaliseCapsLock;
    unsigned int m_modifierState;
    int m_shiftScan;
    int m_controlScan;
    int m_altScan;

    // Per virtual key, its down (0x80) and toggle (0x01) bits once the input this macro sent
    // has been processed: the thread's own key state changes only as the host's loop retrieves
    // that input, after the macro.
    unsigned char m_keys[256];
    // The macro's clock: when it began to play, how long it asked to wait, and whether some of
    // it was left out for want of time.
    unsigned int m_playStart;
    unsigned int m_waited;
    bool m_cutShort;
};
