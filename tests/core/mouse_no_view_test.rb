# Without a drawing view, mouse positions reach the script in screen coordinates.
require_relative 'core_helper'

class MouseNoViewTest < CoreTest
  def test_positions_are_in_screen_coordinates
    assert_nil TestHost.view_window
    object = recorder
    TestHost.key_down(VK::SHIFT)
    TestHost.click(400, 300)
    TestHost.key_up(VK::SHIFT)
    assert_equal [[4, 400, 300]], object.calls_of(:OnLButtonDown)
    assert_equal [[4, 400, 300]], object.calls_of(:OnLButtonUp)
  end
end
