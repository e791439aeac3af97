require_relative 'helper'

class MouseTest < HostTest
  BUTTONS = [
    [:left, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK],
    [:right, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK],
    [:middle, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK],
  ].freeze

  def button_hook_calls
    TestHost.host_hook_calls(:mouse).reject { |_, message, _, _| message == WM_MOUSEMOVE }
  end

  # The README's geometry: the main window's client area at (100, 80), the toolbar's 36 pixels
  # on top, the view below; a point just off the view lands on the toolbar or on no host window.
  def test_the_view_lies_where_the_documented_geometry_puts_it
    assert_equal [100, 116], TestHost.view_origin
    TestHost.click(100, 116)
    TestHost.click(1123, 847)
    TestHost.click(100, 115)
    TestHost.click(99, 116)
    assert_equal [[WM_LBUTTONDOWN, 0, 0], [WM_LBUTTONUP, 0, 0], [WM_LBUTTONDOWN, 1023, 731], [WM_LBUTTONUP, 1023, 731],
                  [WM_LBUTTONDOWN, 0, 35], [WM_LBUTTONUP, 0, 35]], TestHost.buttons_seen
  end

  def test_clicks_land_in_view_client_coordinates_for_each_button
    BUTTONS.each do |button, down, up, _|
      TestHost.clear_log
      TestHost.click(*in_view(10, 20), button)
      assert_equal [[down, 10, 20], [up, 10, 20]], TestHost.buttons_seen, button
    end
  end

  def test_a_double_click_in_the_view_gives_the_double_click_message
    BUTTONS.each do |button, down, up, double|
      TestHost.clear_log
      TestHost.double_click(*in_view(30, 40), button)
      assert_equal [[down, 30, 40], [up, 30, 40], [double, 30, 40], [up, 30, 40]], TestHost.buttons_seen, button
    end
  end

  def test_a_click_on_the_toolbar_is_in_the_toolbars_client_coordinates
    x, y = in_view(5, -30)
    TestHost.click(x, y)
    assert_equal [[WM_LBUTTONDOWN, 5, 6], [WM_LBUTTONUP, 5, 6]], TestHost.buttons_seen
  end

  def test_the_hosts_mouse_hook_sees_every_button_at_its_screen_point
    x, y = in_view(50, 60)
    TestHost.move_mouse(x, y)
    assert_equal [[HC_ACTION, WM_MOUSEMOVE, x, y]], TestHost.host_hook_calls(:mouse), 'a move is dispatched at once'
    TestHost.button_down(:right)
    TestHost.button_up(:right)
    TestHost.click(x + 1, y + 1, :middle)
    assert_equal [[HC_ACTION, WM_RBUTTONDOWN, x, y], [HC_ACTION, WM_RBUTTONUP, x, y],
                  [HC_ACTION, WM_MBUTTONDOWN, x + 1, y + 1], [HC_ACTION, WM_MBUTTONUP, x + 1, y + 1]],
                 button_hook_calls
  end

  def test_an_unknown_button_is_refused
    assert_raises(ArgumentError) { TestHost.click(*in_view(1, 1), :fourth) }
    assert_empty TestHost.buttons_seen
  end
end
