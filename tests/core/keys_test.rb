# Key presses and releases: the keyboard hook, the hidden frame's key events and what the host
# still sees.
require_relative 'core_helper'

class KeysTest < CoreTest
  def test_a_handled_press_keeps_the_key_from_the_host_but_not_its_release
    object = recorder { |name, vk| name == :OnKeyDown && vk == VK::A }
    TestHost.press(VK::A)
    assert_equal [[VK::A, 1, 0]], object.calls_of(:OnKeyDown)
    assert_equal [[VK::A, 1, 0]], object.calls_of(:OnKeyUp)
    refute_includes keys_seen(WM_KEYDOWN), VK::A
    assert_includes keys_seen(WM_KEYUP), VK::A
    assert_equal '', TestHost.text_typed
  end

  def test_an_unhandled_key_reaches_the_host
    object = recorder
    TestHost.press(VK::B)
    assert_equal [[VK::B, 1, 0]], object.calls_of(:OnKeyDown)
    assert_includes keys_seen(WM_KEYDOWN), VK::B
    assert_equal 'b', TestHost.text_typed
  end

  def test_each_auto_repeat_is_one_more_press
    object = recorder
    TestHost.press(VK::A, 3)
    assert_equal 4, object.calls_of(:OnKeyDown).size
    assert_equal 1, object.calls_of(:OnKeyUp).size
  end

  def test_modifier_flags
    [[[VK::SHIFT], 4], [[VK::CONTROL], 8], [[VK::MENU], 32], [[VK::SHIFT, VK::CONTROL, VK::MENU], 44]].each do |modifiers, flags|
      object = recorder
      holding(*modifiers) { TestHost.press(VK::B) }
      assert_includes object.calls_of(:OnKeyDown), [VK::B, 1, flags], "modifiers #{modifiers}"
      assert_includes object.calls_of(:OnKeyUp), [VK::B, 1, flags], "modifiers #{modifiers}"
      object.TWRemoveObject(object)
    end
  end

  # A modifier's own events: Shift and Ctrl count as the thread's key state was before the key
  # (the hook runs before its message is retrieved), so a press does not count its own key and a
  # release does; Alt counts as the key message's context bit says, on its own press and not on
  # its release. [keys in order (a negative one is released), [[callback, vk, flags], ...]]
  OWN_EVENTS = [
    [[VK::SHIFT, -VK::SHIFT], [[:OnKeyDown, VK::SHIFT, 0], [:OnKeyUp, VK::SHIFT, 4]]],
    [[VK::CONTROL, -VK::CONTROL], [[:OnKeyDown, VK::CONTROL, 0], [:OnKeyUp, VK::CONTROL, 8]]],
    [[VK::MENU, -VK::MENU], [[:OnKeyDown, VK::MENU, 32], [:OnKeyUp, VK::MENU, 0]]],
    [[VK::SHIFT, VK::SHIFT, -VK::SHIFT], [[:OnKeyDown, VK::SHIFT, 0], [:OnKeyDown, VK::SHIFT, 4], [:OnKeyUp, VK::SHIFT, 4]]],
    [[VK::SHIFT, VK::CONTROL, -VK::CONTROL, -VK::SHIFT],
     [[:OnKeyDown, VK::SHIFT, 0], [:OnKeyDown, VK::CONTROL, 4], [:OnKeyUp, VK::CONTROL, 12], [:OnKeyUp, VK::SHIFT, 4]]],
    [[VK::CONTROL, VK::MENU, -VK::MENU, -VK::CONTROL],
     [[:OnKeyDown, VK::CONTROL, 0], [:OnKeyDown, VK::MENU, 40], [:OnKeyUp, VK::MENU, 8], [:OnKeyUp, VK::CONTROL, 8]]],
    [[VK::MENU, VK::SHIFT, -VK::SHIFT, -VK::MENU],
     [[:OnKeyDown, VK::MENU, 32], [:OnKeyDown, VK::SHIFT, 32], [:OnKeyUp, VK::SHIFT, 36], [:OnKeyUp, VK::MENU, 0]]],
  ].freeze

  def test_flags_of_a_modifiers_own_events
    OWN_EVENTS.each do |keys, events|
      object = recorder
      keys.each { |vk| vk.negative? ? TestHost.key_up(-vk) : TestHost.key_down(vk) }
      TestHost.press(VK::ESCAPE) if TestHost.menu_open?
      seen = object.calls.select { |name, vk| vk != VK::ESCAPE && %i[OnKeyDown OnKeyUp].include?(name) }
      assert_equal events, seen.map { |name, vk, _, flags| [name, vk, flags] }, "keys #{keys}"
      object.TWRemoveObject(object)
    end
  end

  def test_nothing_is_relayed_while_a_host_menu_is_open
    object = recorder
    holding(VK::MENU) { TestHost.press(VK::E) }
    assert TestHost.menu_open?
    object.calls.clear
    TestHost.press(VK::DOWN)
    TestHost.press(VK::ESCAPE)
    TestHost.key_down(VK::ESCAPE)
    refute TestHost.menu_open?
    assert_empty object.calls_of(:OnKeyDown)
    TestHost.key_up(VK::ESCAPE)
    TestHost.press(VK::B)
    assert_equal [[VK::B, 1, 0]], object.calls_of(:OnKeyDown)
  end

  # A shortcut prepares the host's menus as if they were to be shown, but opens none: the
  # releases of its keys and every later key are relayed, after an enabled command (Ctrl+C runs
  # Edit/Copy) as after a grayed one (Ctrl+Y, Redo, runs nothing), and a handled F1 opens no help.
  # Ctrl's own release still counts Ctrl: the hook sees the key state from before that release.
  def test_keys_are_still_relayed_after_a_keyboard_shortcut
    [[VK::C, ['Edit/Copy']], [VK::Y, []]].each do |vk, run|
      object = recorder { |name, code| name == :OnKeyDown && code == VK::F1 }
      TestHost.clear_log
      holding(VK::CONTROL) { TestHost.press(vk) }
      assert_equal run, TestHost.command_paths, "Ctrl+#{vk.chr}"
      refute TestHost.menu_open?
      assert_equal [[vk, 1, 8], [VK::CONTROL, 1, 8]], object.calls_of(:OnKeyUp), "Ctrl+#{vk.chr}"
      object.calls.clear
      TestHost.press(VK::B)
      TestHost.press(VK::F1)
      assert_equal [[VK::B, 1, 0], [VK::F1, 1, 0]], object.calls_of(:OnKeyDown), "Ctrl+#{vk.chr}"
      assert_equal 0, TestHost.help_shown, "Ctrl+#{vk.chr}"
      object.TWRemoveObject(object)
    end
  end

  def test_a_handled_f1_suppresses_the_help_once
    handle = true
    recorder { |name, vk| name == :OnKeyDown && vk == VK::F1 && handle }
    TestHost.press(VK::F1)
    assert_equal 0, TestHost.help_shown
    handle = false
    TestHost.press(VK::F1)
    assert_equal 1, TestHost.help_shown
  end

  def test_a_help_request_without_a_handled_f1_reaches_the_host
    recorder { true }
    TestHost.send_message(TestHost.main_window, WM_HELP)
    assert_equal 1, TestHost.help_shown
  end

  def test_a_handled_f1_release_leaves_the_next_help_alone
    recorder { |name, vk| name == :OnKeyUp && vk == VK::F1 }
    TestHost.press(VK::F1)
    assert_equal 1, TestHost.help_shown
    TestHost.press(VK::F1)
    assert_equal 2, TestHost.help_shown
  end

  def test_nothing_is_relayed_while_another_application_is_in_front
    object = recorder { true }
    TestHost.activate_other_application
    TestHost.press(VK::B)
    assert_empty object.calls
    TestHost.activate_host
    TestHost.press(VK::B)
    assert_equal [[VK::B, 1, 0]], object.calls_of(:OnKeyDown)
  end

  # The next hook gets an unhandled key's own code and keystroke flags: repeat count 1, the scan
  # code of B, and the previous-state and transition bits of the release.
  def test_a_handled_key_passes_no_hook_after_ours_and_others_pass_unchanged
    recorder { |name, vk| vk == VK::A }
    TestHost.press(VK::A)
    TestHost.press(VK::B)
    assert_equal [[0, VK::B, 0x00300001], [0, VK::B, 0xC0300001]], TestHost.host_hook_calls(:keyboard)
  end
end
