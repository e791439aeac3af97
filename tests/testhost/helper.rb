# Shared set-up of the test host's own integration tests: each test starts with the host in
# front, its log and the stand-in's journal empty.
require 'minitest/autorun'

class HostTest < Minitest::Test
  include TestHost # for the Win32 constants

  def setup
    TestHost.activate_host
    TestHost.clear_log
    TestHost.clear_journal
  end

  # Screen point of a point in the view's client area.
  def in_view(x, y)
    ox, oy = TestHost.view_origin
    [ox + x, oy + y]
  end

  def with_ctrl
    TestHost.key_down(VK_CONTROL)
    yield
  ensure
    TestHost.key_up(VK_CONTROL)
  end
end
