require_relative 'helper'

class KeyboardTest < HostTest
  def key_downs
    TestHost.keys_seen.select { |message, _| message == WM_KEYDOWN }.map(&:last)
  end

  def assert_typed_as_characters(text)
    TestHost.clear_log
    TestHost.type(text)
    assert_equal text, TestHost.text_typed
    assert_includes key_downs, VK_SHIFT
    assert_equal text.bytes, TestHost.chars_seen.map(&:last)
  end

  def test_typed_text_reaches_the_view_as_characters
    assert_typed_as_characters('Hello, World! {1+2}')
    unless_wine('VkKeyScanA gives the key and shift state that type a character on the current ' \
                'layout (https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-vkkeyscana); ' \
                'Wine gives -1 for ( and ) although its US layout types them with Shift+9 and Shift+0') do
      assert_typed_as_characters('(1+2)')
    end
  end

  def test_alt_and_keypad_digits_reach_the_view_as_one_character_of_the_code_page
    TestHost.key_down(VK_MENU)
    [0, 2, 3, 3].each { |digit| TestHost.press(VK_NUMPAD0 + digit) }
    TestHost.key_up(VK_MENU)
    refute TestHost.menu_open?
    unless_wine(ALT_KEYPAD_ENTRY) { assert_equal 'é', TestHost.text_typed }
  end

  # '€' is in the host's code page but on no key; 'ĉ' is not even in the code page, whose
  # stand-in character '?' must not be typed for it.
  def test_a_character_without_a_key_is_refused_before_anything_is_typed
    %w[ab€ abĉ].each do |text|
      error = assert_raises(ArgumentError, text) { TestHost.type(text) }
      assert_match text[-1], error.message
    end
    assert_equal '', TestHost.text_typed
    assert_empty TestHost.host_hook_calls(:keyboard)
  end

  def test_the_hosts_keyboard_hook_sees_every_key_with_its_keystroke_flags
    TestHost.press('A', 2)
    calls = TestHost.host_hook_calls(:keyboard)
    assert_equal [[HC_ACTION, 0x41]] * 4, calls.map { |code, vk, _| [code, vk] }
    flags = calls.map(&:last)
    assert_equal [0, 0, 0, 1], flags.map { |f| f[31] }, 'transition state'
    assert_equal [0, 1, 1, 1], flags.map { |f| f[30] }, 'previous key state'
    assert_equal [1, 1, 1, 1], flags.map { |f| f & 0xFFFF }, 'repeat count'
    assert_equal [0x41] * 3, key_downs
  end

  def test_ctrl_c_is_the_copy_shortcut_with_high_word_1
    copy = TestHost.command_id('Edit/Copy')
    with_ctrl { TestHost.press('C') }
    assert_equal [[copy | (1 << 16), 0]], TestHost.command_messages
    assert_equal [copy], TestHost.commands_run
    assert_equal ['Edit/Copy'], TestHost.command_paths
    assert_equal '', TestHost.text_typed
  end

  def test_the_shortcut_of_a_grayed_command_runs_nothing
    with_ctrl { TestHost.press('Y') }
    assert_empty TestHost.commands_run
  end

  def test_f1_opens_the_help_once
    TestHost.press(VK_F1)
    assert_equal 1, TestHost.help_shown
    assert_equal [[WM_KEYDOWN, VK_F1], [WM_KEYUP, VK_F1]], TestHost.keys_seen
  end

  def test_key_state_follows_held_keys_and_caps_lock
    TestHost.key_down(VK_SHIFT)
    assert_equal true, TestHost.key_state(VK_SHIFT).first
    TestHost.key_up(VK_SHIFT)
    assert_equal false, TestHost.key_state(VK_SHIFT).first
    TestHost.caps_lock = true
    assert_equal [false, true], TestHost.key_state(VK_CAPITAL)
    TestHost.type('ab')
    assert_equal 'AB', TestHost.text_typed
  ensure
    TestHost.caps_lock = false
  end
end
