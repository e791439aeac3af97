# Mouse buttons: the mouse hook, view client coordinates, modifiers and what passes on.
require_relative 'core_helper'
require_relative '../stand_in_only'

# Each test clicks at its own place: two clicks close together in quick succession, also across
# tests, make a double click.
class MouseTest < CoreTest
  def view_point(x, y)
    origin = TestHost.view_origin
    [origin[0] + x, origin[1] + y]
  end

  def test_each_button_calls_its_pair_of_callbacks_in_client_coordinates
    { left: %i[OnLButtonDown OnLButtonUp], right: %i[OnRButtonDown OnRButtonUp],
      middle: %i[OnMButtonDown OnMButtonUp] }.each do |button, (down, up)|
      object = recorder
      TestHost.click(*view_point(50, 260), button)
      assert_equal [[down, 0, 50, 260], [up, 0, 50, 260]], object.calls, "button #{button}"
      object.TWRemoveObject(object)
    end
  end

  def test_modifier_flags
    [[[VK::SHIFT], 4, 120], [[VK::CONTROL], 8, 160], [[VK::SHIFT, VK::CONTROL], 12, 200],
     [[VK::CONTROL, VK::MENU], 40, 240]].each do |modifiers, flags, x|
      object = recorder
      holding(*modifiers) { TestHost.click(*view_point(x, 20)) }
      assert_equal [[flags, x, 20]], object.calls_of(:OnLButtonDown), "modifiers #{modifiers}"
      assert_equal [[flags, x, 20]], object.calls_of(:OnLButtonUp), "modifiers #{modifiers}"
      object.TWRemoveObject(object)
    end
  end

  def test_alt_is_reported_only_while_held
    object = recorder
    holding(VK::MENU) { TestHost.click(*view_point(220, 40)) }
    TestHost.click(*view_point(300, 150))
    assert_equal [[32, 220, 40], [0, 300, 150]], object.calls_of(:OnLButtonDown)
  end

  def test_a_handled_press_is_swallowed_and_its_release_still_reaches_the_host
    recorder { |name| name == :OnLButtonDown }
    TestHost.click(*view_point(380, 40))
    assert_equal [[WM_LBUTTONUP, 380, 40]], TestHost.buttons_seen
  end

  def test_double_clicks_are_not_relayed_and_pass_on_unchanged
    object = recorder
    x, y = view_point(470, 80)
    TestHost.double_click(x, y)
    assert_equal %i[OnLButtonDown OnLButtonUp OnLButtonUp], object.calls.map(&:first)
    assert_includes TestHost.host_hook_calls(:mouse), [0, WM_LBUTTONDBLCLK, x, y]
    assert_includes TestHost.buttons_seen, [WM_LBUTTONDBLCLK, 470, 80]
  end

  def test_moves_pass_on_unchanged
    recorder { true }
    TestHost.move_mouse(*view_point(640, 6))
    assert_includes TestHost.host_hook_calls(:mouse), [0, 0x200, *view_point(640, 6)]
  end

  # A press on the other application keeps it in front; the release over the view reaches the
  # host's hook all the same, and is not relayed.
  def test_nothing_is_relayed_while_another_application_is_in_front
    object = recorder { true }
    TestHost.activate_other_application
    other = TestHost.top_windows.find { |_, title| title == 'Notes - Other Application' }.first
    x, y = TestHost.client_origin(other)
    TestHost.move_mouse(x + 10, y + 10)
    TestHost.button_down(:left)
    TestHost.move_mouse(*view_point(560, 100))
    TestHost.button_up(:left)
    assert_equal :other, TestHost.foreground
    assert_empty object.calls
    assert_includes TestHost.host_hook_calls(:mouse), [0, WM_LBUTTONUP, *view_point(560, 100)]
  end

  # A click in the view while another application is in front activates the host before its
  # button message is posted, so the press is relayed as the release is.
  def test_a_click_that_brings_the_host_to_the_front_is_relayed
    object = recorder
    TestHost.activate_other_application
    TestHost.click(*view_point(600, 120))
    assert_equal :host, TestHost.foreground
    assert_includes object.calls, [:OnLButtonUp, 0, 600, 120]
    unless_wine('a press activates an inactive window before its button message is posted ' \
                '(About Mouse Input, Window Activation), so the mouse hook sees the host in front') do
      assert_equal [[:OnLButtonDown, 0, 600, 120], [:OnLButtonUp, 0, 600, 120]], object.calls
    end
  end
end
