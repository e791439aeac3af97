require_relative 'helper'

class WindowsTest < HostTest
  # The set-up activates the host, which brings it to the top even after another application was
  # in front.
  def test_the_main_window_holds_the_view_and_passes_the_focus_to_it
    main = [TestHost.main_window, 'Untitled - SketchUp', :host]
    assert_includes TestHost.top_windows, main
    assert_equal 'AfxFrameOrView90su', TestHost.window_class(TestHost.view_window)
    assert_equal TestHost.view_window, TestHost.focus
    unless_wine('the system positions the active window at the top of the z-order ' \
                '(https://learn.microsoft.com/en-us/windows/win32/winmsg/window-features#z-order); ' \
                "Wine leaves another process's window above the host activated after it") do
      assert_equal main, TestHost.top_windows.first
    end
  end

  def test_activating_another_application_and_the_host_again
    TestHost.activate_other_application
    assert_equal :other, TestHost.foreground
    assert_equal :other, TestHost.top_windows.first.last
    TestHost.activate_host
    assert_equal :host, TestHost.foreground
    assert_equal TestHost.view_window, TestHost.focus
  end

  def test_the_main_window_honours_wm_setredraw
    TestHost.send_message(TestHost.main_window, WM_SETREDRAW, 0)
    refute TestHost.redraw_enabled?
    TestHost.send_message(TestHost.main_window, WM_SETREDRAW, 1)
    assert TestHost.redraw_enabled?
  end

  def test_the_main_window_is_enabled
    assert TestHost.enabled?
  end

  def test_only_the_hosts_own_hooks_are_installed
    stand_in_only { assert_equal [0, 0], [TestHost.hook_count(:keyboard), TestHost.hook_count(:mouse)] }
    assert_raises(ArgumentError) { TestHost.hook_count(:clipboard) }
  end
end
