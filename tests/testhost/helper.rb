# Shared set-up of the test host's own integration tests: each test starts with the host in
# front, its log and the stand-in's journal empty.
require 'minitest/autorun'
require 'open3'
require_relative '../wine_departures'

# Hosts of a script's own, started from the program of the one it runs in.
module HostRuns
  # A host that does not end in time is killed, so that a hang fails the test instead of
  # stalling it. Gives its output, its error output and its exit status.
  def run_host(*args, seconds: 30)
    Open3.popen3(host_env, TestHost.program, *args) do |stdin, out, err, waiter|
      stdin.close
      # What the host's scripts print is UTF-8, whatever the locale the test runs in.
      readers = [out, err].map { |stream| Thread.new { stream.read.force_encoding(Encoding::UTF_8) } }
      unless waiter.join(seconds)
        kill_host(waiter)
        flunk "testhost #{args.join(' ')} did not end within #{seconds} s"
      end
      readers.map(&:value) + [waiter.value.exitstatus]
    end
  end

  # What the hosts' environment adds to this one's.
  def host_env
    {}
  end

  # Kills a host that is still running. Windows looks the process up by its id, and a host that
  # ends at that moment makes the kill fail (no such process, or the handle that Ruby's waiter is
  # closing): no fault once the host has ended. The waiter holds the process until it has
  # reaped it, so the id cannot name another process yet.
  def kill_host(waiter)
    Process.kill(:KILL, waiter.pid) unless waiter.join(0)
  rescue SystemCallError
    raise unless waiter.join(5)
  end
end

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
