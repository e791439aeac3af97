# Key macros typed into the host through SendKeyMacro, and key names from GetKeyInfo.
require 'minitest/autorun'
require 'TapWire'
require_relative '../wine_departures'

class KeyDownRecorder < TapWire
  attr_reader :downs

  def initialize
    super
    @downs = []
  end

  # [virtual key, modifier flags] of each press; the host still gets the key.
  def OnKeyDown(vk, _repeat, flags)
    @downs << [vk, flags]
    false
  end
end

class KeyMacroTest < Minitest::Test
  include TestHost # for the Win32 constants
  include WineDepartures

  # Letter keys are their upper-case character codes.
  VK_A = 'A'.ord
  VK_B = 'B'.ord

  def setup
    TestHost.activate_host
    TestHost.pump
    @objects = []
    @tapwire = track(TapWire.new)
    TestHost.clear_log
    TestHost.clear_journal
  end

  def teardown
    TestHost.press(VK_ESCAPE) while TestHost.menu_open?
    TestHost.caps_lock = false
    @objects.each { |object| object.TWRemoveObject(object) }
    TestHost.pump
  end

  def track(object)
    @objects << object
    object
  end

  # Plays the macro, then lets the host's loop deliver what it injected.
  def play(macro)
    result = @tapwire.SendKeyMacro(macro)
    TestHost.pump
    result
  end

  def test_typed_text_reaches_the_view_only_once_the_loop_runs
    assert_equal 0, @tapwire.SendKeyMacro('abc')
    assert_equal '', TestHost.text_typed
    TestHost.pump
    assert_equal 'abc', TestHost.text_typed
  end

  def test_the_macro_goes_to_the_host_when_another_application_is_in_front
    TestHost.activate_other_application
    assert_equal :other, TestHost.foreground
    play('a')
    assert_equal :host, TestHost.foreground
    assert_equal 'a', TestHost.text_typed
  end

  def test_shifted_characters_keywords_and_literal_prefixes
    play('Ab{!}{+}{SPACE}~')
    assert_equal 'Ab!+ ~', TestHost.text_typed
  end

  def test_the_extensions_own_hook_sees_the_synthetic_keys
    recorder = track(KeyDownRecorder.new)
    @tapwire.SendKeyMacro('aB')
    assert_empty recorder.downs
    TestHost.pump
    assert_equal [VK_A, VK_SHIFT, VK_B], recorder.downs.map(&:first)
    assert_equal [[VK_A, 0], [VK_B, 4]], recorder.downs.reject { |vk, _| vk == VK_SHIFT }
  end

  def test_alt_e_opens_the_hosts_edit_menu
    play('!e')
    assert TestHost.menu_open?
    popups = TestHost.menu_messages.select { |message, _, _| message == WM_INITMENUPOPUP }
    assert_equal [TestHost.menu_handle('Edit')], popups.map { |_, popup, _| popup }
    assert_empty TestHost.commands_run
  end

  def test_characters_entered_by_code_arrive_in_the_hosts_code_page
    unless_wine(ALT_KEYPAD_ENTRY) do
      play('{ASC 0233}')
      assert_equal 'é', TestHost.text_typed
      TestHost.clear_log
      play('é€')
      assert_equal 'é€', TestHost.text_typed
    end
  end

  def test_held_ctrl_carries_over_to_the_next_macro
    play('{CTRLDOWN}')
    play('c')
    assert_equal [TestHost.command_id('Edit/Copy')], TestHost.commands_run
    assert_equal '', TestHost.text_typed
    play('{CTRLUP}c')
    assert_equal 'c', TestHost.text_typed
    refute TestHost.key_state(VK_CONTROL).first
  end

  # The user's Caps Lock is off while a macro types and on again after it, also after two
  # macros played before the loop ran and one that switches Caps Lock itself.
  def test_caps_lock_is_off_while_the_macro_types_and_as_the_user_had_it_after
    [true, false].each do |caps|
      TestHost.caps_lock = caps
      TestHost.clear_log
      @tapwire.SendKeyMacro('ab')
      @tapwire.SendKeyMacro('{CAPSLOCK ON}c')
      TestHost.pump
      assert_equal 'abC', TestHost.text_typed, "Caps Lock #{caps}"
      assert_equal caps, TestHost.key_state(VK_CAPITAL).last, "Caps Lock #{caps}"
      play('d')
      assert_equal 'abCd', TestHost.text_typed, "Caps Lock #{caps}"
    end
  end

  # A letter in a code once gave an F-key under Alt ("C" is Alt+F4, which closed the host):
  # a code that is not all digits types nothing, and the macro goes on.
  def test_a_code_with_other_characters_than_digits_types_nothing
    window = TestHost.main_window
    play('x{ASC C}y{ASC 1C}z{ASC 6a}')
    assert_equal 'xyz', TestHost.text_typed
    assert_includes TestHost.top_windows.map(&:first), window
    refute TestHost.menu_open?
    f_keys = TestHost.synthetic_input.select { |kind, vk, *| kind == :key && (VK_F1..VK_F1 + 23).cover?(vk) }
    assert_empty f_keys
  end

  def test_a_non_string_macro_raises_before_anything_is_sent
    assert_raises(TypeError) { @tapwire.SendKeyMacro(65) }
    assert_empty TestHost.synthetic_input
  end

  # The name text is the keyboard layout's name of the key, upper-cased with its blanks kept,
  # from the key's own variant (extended or not) or else the other; a code whose key the layout
  # does not name gets its own character from 32 to 96, else UNKNOWN. The names themselves are
  # the layout's: a US layout of another system may name its keys differently.
  def key_name_text(code, extended, unnamed)
    name = TestHost.key_name(code, extended) || TestHost.key_name(code, !extended)
    name ? "VK_#{name.upcase}" : unnamed
  end

  # Every layout names the letter keys by their capital letter.
  def test_key_info_for_a_letter_is_its_key_name_and_character
    assert_equal %w[VK_A A], @tapwire.GetKeyInfo(0x41, 0)
  end

  def test_key_info_for_keys_with_keywords
    assert_equal [key_name_text(13, false, 'UNKNOWN'), '{ENTER}'], @tapwire.GetKeyInfo(13, 0)
    assert_equal [key_name_text(VK_F5, false, 'UNKNOWN'), '{F5}'], @tapwire.GetKeyInfo(VK_F5, 0)
    assert_equal '{MENU}', @tapwire.GetKeyInfo(VK_MENU, 0).last
    assert_equal '{CTRLDOWN}', @tapwire.GetKeyInfo(1, 0).last
  end

  def test_key_info_for_a_code_without_name_or_keyword
    assert_nil TestHost.key_name(0xE8, true)
    assert_equal %w[UNKNOWN {UNKNOWN}], @tapwire.GetKeyInfo(0xE8, 0)
  end

  # code => [whether the key is an extended one, the name text when the layout names no key of
  # that code, the macro text]: the keyword in braces or the code's own character from 32 to 96,
  # else {UNKNOWN}. Only an extended key takes the name of the extended variant: the main keys
  # are not their right-hand or keypad twins.
  KEY_INFO = {
    0x2E => [true, 'UNKNOWN', '{DEL}'],
    0x26 => [true, 'VK_&', '{UP}'],
    0x5B => [true, 'VK_[', '{LWIN}'],
    96 => [false, 'VK_`', '{NUMPAD0}'],
    0x24 => [true, 'VK_$', '{HOME}'],
    0x67 => [false, 'UNKNOWN', '{NUMPAD7}'],
    0x11 => [false, 'UNKNOWN', '{CONTROL}'],
    0xA3 => [true, 'UNKNOWN', '{RCTRL}'],
    0x12 => [false, 'UNKNOWN', '{MENU}'],
    0xA5 => [true, 'UNKNOWN', '{RALT}'],
    0x6F => [true, 'UNKNOWN', '{NUMPADDIV}'],
    0xBF => [false, 'UNKNOWN', '{UNKNOWN}'],
    0x6A => [false, 'UNKNOWN', '{NUMPADMULT}'],
    0x3A => [false, 'VK_:', ':'],
    7 => [false, 'UNKNOWN', '{NUMPADENTER}'],
    0xBA => [false, 'UNKNOWN', '{UNKNOWN}'],
    31 => [false, 'UNKNOWN', '{UNKNOWN}'],
  }.freeze

  def test_key_info_name_and_macro_rules
    KEY_INFO.each do |code, (extended, unnamed, macro)|
      assert_equal [key_name_text(code, extended, unnamed), macro], @tapwire.GetKeyInfo(code, 0), "code #{code}"
    end
    unless_wine('NUM LOCK is an extended key (https://learn.microsoft.com/en-us/windows/win32/inputdev/' \
                'about-keyboard-input#extended-key-flag); Wine maps VK_NUMLOCK to the scan code 0x45 ' \
                'without the 0xE0 prefix (MapVirtualKeyA, MAPVK_VK_TO_VSC_EX)') do
      assert_equal [key_name_text(VK_NUMLOCK, true, 'UNKNOWN'), '{NUMLOCK}'], @tapwire.GetKeyInfo(VK_NUMLOCK, 0)
    end
  end

  # Both arguments are 32-bit: a wider code would name one key and give the macro of another.
  def test_key_info_converts_the_ignored_argument_too
    assert_raises(TypeError) { @tapwire.GetKeyInfo(65, 'x') }
    assert_raises(TypeError) { @tapwire.GetKeyInfo('A', 0) }
    assert_raises(RangeError) { @tapwire.GetKeyInfo(2**32 + 13, 0) }
    assert_raises(RangeError) { @tapwire.GetKeyInfo(13, 2**32) }
    assert_equal %w[UNKNOWN {UNKNOWN}], @tapwire.GetKeyInfo(2**32 - 1, 0)
  end
end
