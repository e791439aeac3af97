# The host's drawing view as the extension finds it: mouse positions reach the script in the
# view's client coordinates when it was found and in screen coordinates otherwise, and giving
# the focus back to the host moves nothing while the host is in front. The variant is the
# script's first argument; the ctest entry starts the host to match it.
require_relative 'core_helper'

VARIANT = ARGV.fetch(0)

class ViewTest < CoreTest
  def shift_click_reports(x, y)
    object = recorder
    holding(VK::SHIFT) { TestHost.click(x, y) }
    [object.calls_of(:OnLButtonDown), object.calls_of(:OnLButtonUp)]
  end

  case VARIANT
  when 'found'
    def test_positions_are_in_view_client_coordinates
      refute_nil TestHost.view_window
      x, y = TestHost.view_origin
      assert_equal [[[4, 30, 40]], [[4, 30, 40]]], shift_click_reports(x + 30, y + 40)
    end
  when 'not-found', 'no-view'
    def test_positions_are_in_screen_coordinates
      assert_equal VARIANT == 'no-view', TestHost.view_window.nil?
      assert_equal [[[4, 400, 300]], [[4, 400, 300]]], shift_click_reports(400, 300)
    end
  else
    raise ArgumentError, "unknown variant #{VARIANT}"
  end

  # While the host is in front nothing moves (without a view the focus would go to no window);
  # while another application is, the host comes to the front, also without a view.
  def test_set_focus_sketchup
    tw = track(TapWire.new)
    focus = TestHost.focus
    refute_nil focus
    assert_equal true, tw.TWSetFocusSketchUp
    assert_equal focus, TestHost.focus
    TestHost.activate_other_application
    assert_equal true, tw.TWSetFocusSketchUp
    assert_equal :host, TestHost.foreground
  end
end
