# Key texts read as the key presses they stand for, and key presses written as key macros.
#
# A key press is [virtual key, modifiers], the two values OnKeyDown reports (modifiers: 4 Shift,
# 8 Ctrl, 32 Alt). The dialog writes a key text as a sequence of key names: letters, digits and
# the numeric keypad's keys ('ab', 'a5 (numpad)'). A file may also hold one modified key
# ('Ctrl+E', 'Shift+F5'), which is also how menus show their shortcuts.
module TapWireKeyboard
  module KeyTexts
    SHIFT = 4
    CTRL = 8
    ALT = 32
    MODIFIERS = { 'shift' => SHIFT, 'ctrl' => CTRL, 'alt' => ALT }.freeze
    MODIFIER_KEYS = [0x10, 0x11, 0x12, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5].freeze

    VK_NUMPAD0 = 0x60
    VK_F1 = 0x70

    # The dialog's names of the keypad's keys, each with the virtual key Windows gives it. Enter
    # and, with Num Lock off, the navigation keys share their virtual key with a key of the main
    # keyboard, and the key callbacks report nothing else, so such a name matches both keys.
    NUMPAD_KEYS = {
      'space' => 0x20, 'tab' => 0x09, 'enter' => 0x0D, 'f1' => 0x70, 'f2' => 0x71, 'f3' => 0x72,
      'f4' => 0x73, 'home' => 0x24, 'left' => 0x25, 'up' => 0x26, 'right' => 0x27, 'down' => 0x28,
      'pageup' => 0x21, 'pagedown' => 0x22, 'end' => 0x23, 'begin' => 0x0C, 'insert' => 0x2D,
      'delete' => 0x2E, '=' => 0x92, '*' => 0x6A, '+' => 0x6B, 'separator' => 0x6C, '-' => 0x6D,
      '.' => 0x6E, '/' => 0x6F
    }.merge((0..9).map { |digit| [digit.to_s, VK_NUMPAD0 + digit] }.to_h).freeze
    NUMPAD_SUFFIX = ' (numpad)'.freeze

    # The names of keys after the modifiers of a modified text: the toolkit's names of its key
    # codes and the spellings menus use, in any case.
    NAMED_KEYS = {
      'back' => 0x08, 'backspace' => 0x08, 'tab' => 0x09, 'return' => 0x0D, 'enter' => 0x0D,
      'escape' => 0x1B, 'esc' => 0x1B, 'space' => 0x20, 'pageup' => 0x21, 'page up' => 0x21,
      'pgup' => 0x21, 'pagedown' => 0x22, 'page down' => 0x22, 'pgdn' => 0x22, 'end' => 0x23,
      'home' => 0x24, 'left' => 0x25, 'up' => 0x26, 'right' => 0x27, 'down' => 0x28,
      'insert' => 0x2D, 'ins' => 0x2D, 'delete' => 0x2E, 'del' => 0x2E
    }.merge((1..24).map { |n| ["f#{n}", VK_F1 + n - 1] }.to_h).freeze

    # The key macro language's keywords for the modifier keys alone, and its one-shot prefixes.
    MODIFIER_TOKENS = { SHIFT => 'SHIFT', CTRL => 'CONTROL', ALT => 'ALT' }.freeze
    MODIFIER_PREFIXES = { SHIFT => '+', CTRL => '^', ALT => '!' }.freeze

    module_function

    # Every sequence of key presses the text can stand for; empty when it names no keys. A text
    # can read two ways: 'f1 (numpad)' is the keypad's F1 or F followed by keypad 1.
    def sequences(text)
      readings = text.empty? ? [] : sequence_readings(text.downcase, 0, {})
      press = modified_press(text)
      readings.unshift([press]) if press
      readings.uniq
    end

    # The one key press of a shortcut text as menus show it ('Ctrl+C', 'L', 'Delete'), nil when
    # it names no key.
    def shortcut_press(text)
      modified_press(text) || single_press(text.downcase)
    end

    def modified_press(text)
      words = text.split('+', -1)
      modifiers = words[0...-1].map { |word| MODIFIERS[word.downcase] }
      return nil if words.size < 2 || modifiers.include?(nil)
      press = single_press(words.last.downcase)
      press && [press[0], modifiers.uniq.sum]
    end

    # The press of one key named alone, without modifiers.
    def single_press(key)
      vk = if key =~ /\A[a-z0-9]\z/ then key.upcase.ord
           elsif key.end_with?(NUMPAD_SUFFIX) then NUMPAD_KEYS[key.chomp(NUMPAD_SUFFIX)]
           else NAMED_KEYS[key]
           end
      vk && [vk, 0]
    end

    def sequence_readings(text, start, memo)
      return [[]] if start == text.size
      memo[start] ||= first_presses(text, start).flat_map do |press, length|
        sequence_readings(text, start + length, memo).map { |rest| [press] + rest }
      end
    end

    # The presses a text can begin with at start, each with the length of its name.
    def first_presses(text, start)
      presses = []
      presses << [[text[start].upcase.ord, 0], 1] if text[start] =~ /[a-z0-9]/
      NUMPAD_KEYS.each do |name, vk|
        written = name + NUMPAD_SUFFIX
        presses << [[vk, 0], written.size] if text[start, written.size] == written
      end
      presses
    end

    # A macro that types the presses again while the user holds the modifiers of held: those
    # are let go for the presses and pressed again after them. A press that no macro can type (the
    # keypad's 5 with Num Lock off, for one) is left out.
    def give_back_macro(presses, held, key_info)
      keys = presses.map { |press| press_macro(press, key_info) }.compact
      held_tokens = MODIFIER_TOKENS.select { |flag, _| (held & flag) != 0 }.values
      held_tokens.map { |token| "{#{token} UP}" }.join + keys.join +
        held_tokens.map { |token| "{#{token} DOWN}" }.join
    end

    # key_info answers GetKeyInfo(vk): [key name, macro text].
    def press_macro(press, key_info)
      vk, modifiers = press
      key = key_macro(vk, key_info)
      key && MODIFIER_PREFIXES.select { |flag, _| (modifiers & flag) != 0 }.values.join + key
    end

    # A letter is typed in lower case, which needs no Shift.
    def key_macro(vk, key_info)
      return vk.chr.downcase if (0x41..0x5A).cover?(vk) || (0x30..0x39).cover?(vk)
      name, macro = key_info.call(vk)
      return macro if macro =~ /\A\{[A-Z0-9]+\}\z/ && macro != '{UNKNOWN}'
      character = name[/\AVK_(.)\z/, 1]
      return nil unless character
      character == '}' ? '}' : "{#{character}}"
    end
  end
end
