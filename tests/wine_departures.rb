# The documented behaviour that Wine does not follow, shared by the tests that skip a case on
# Wine alone (unless_wine in stand_in_only.rb).
require_relative 'stand_in_only'

module WineDepartures
  # Measured: Wine hands the keypad digits typed under Alt to TranslateMessage one by one, so the
  # window gets WM_SYSCHAR for the first digit and WM_CHAR for the others, with or without Num
  # Lock, and no character when Alt goes up.
  ALT_KEYPAD_ENTRY = 'a character of the code page with no key is entered with the ALT+keypad ' \
                     'mechanism, Alt held while its code is typed on the keypad ' \
                     '(https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-oemkeyscan)'
end
