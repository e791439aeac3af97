# Shared set-up of the test host's own integration tests: each test starts with the host in
# front, its log and the stand-in's journal empty.
require 'minitest/autorun'
require_relative '../wine_departures'

class HostTest < Minitest::Test
  include TestHost # for the Win32 constants
  include WineDepartures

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

  # Chooses a menu entry and checks that it ran as a user's choice does: its command once, with
  # high word 0, after the menu loop was entered and left; each menu along the path opened in
  # turn; the menu closed again; and the host's keyboard hook saw the keys pressed (a String
  # stands for the key of its letter or digit) as they were taken from the queue: a loop that
  # first looks at a key without removing it calls the hook once more, with HC_NOREMOVE.
  def assert_chosen_with_keys(path, keys)
    labels = path.is_a?(Array) ? path : path.split('/')
    id = TestHost.command_id(path)
    TestHost.clear_log
    TestHost.choose_menu(path)
    assert_equal [[id], [labels.join('/')], [[id, 0]]],
                 [TestHost.commands_run, TestHost.command_paths, TestHost.command_messages], path.inspect
    loop_messages = [WM_ENTERMENULOOP, WM_EXITMENULOOP, WM_COMMAND]
    assert_equal loop_messages, TestHost.menu_messages.map(&:first) & loop_messages, path.inspect
    popups = TestHost.menu_messages.select { |message, _, _| message == WM_INITMENUPOPUP }.map { |_, menu, _| menu }
    assert_equal (1...labels.size).map { |n| TestHost.menu_handle(labels.first(n)) }, popups, path.inspect
    refute TestHost.menu_open?, path.inspect
    pressed = TestHost.host_hook_calls(:keyboard).select { |code, _, flags| code == HC_ACTION && flags[31].zero? }
                      .map { |_, vk, _| vk }
    assert_equal keys.map { |key| key.is_a?(String) ? key.ord : key }, pressed,
                 "#{path.inspect}: the hooks see the keys typed into the menu loop"
  end

  def with_ctrl
    TestHost.key_down(VK_CONTROL)
    yield
  ensure
    TestHost.key_up(VK_CONTROL)
  end
end
