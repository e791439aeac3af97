// The US English keyboard layout: virtual keys, set-1 scan codes, characters and key names.
#pragma once

#include "platform/win32.h"

namespace standin {
namespace detail {

class UsLayout {
public:
    // Base scan code of a virtual key (no 0xE0 prefix); 0 when the key has none.
    static UINT scanOf(UINT vk);
    // True for keys whose scan code carries the extended prefix (arrows, Insert, Right Ctrl...).
    static bool extendedVk(UINT vk);
    // Virtual key of a scan code; extended selects the 0xE0 variant; leftRight gives
    // VK_LSHIFT/VK_RSHIFT/VK_LCONTROL/... instead of the generic modifier keys.
    static UINT vkOfScan(UINT scan, bool extended, bool leftRight);
    // MAPVK_VK_TO_CHAR: the unshifted character (letters upper case); 0 when none.
    static UINT plainChar(UINT vk);
    // The character a key gives with the modifiers; -1 when none.
    static int charOf(UINT vk, bool shift, bool ctrl, bool capsLock);
    // VkKeyScanA: low byte the key, high byte 1 Shift, 2 Ctrl, 4 Alt; -1 when no key gives it.
    static SHORT keyScan(unsigned char ch);
    // GetKeyNameTextA's names; null when the scan code has none.
    static const char* keyName(UINT scan, bool extended, bool dontCareLeftRight);
    // Left/right variants and the generic modifier keys.
    static UINT genericOf(UINT vk);
};

}  // namespace detail
}  // namespace standin
