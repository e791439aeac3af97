# Shared by the menu mirror's integration tests: a TapWire object that records its menu
# callbacks, the keys the extension typed, and the keys a macro types when a script plays it
# itself, to compare the keyboard fallbacks with.
require 'minitest/autorun'
require 'TapWire'

class MenuScript < TapWire
  attr_reader :selected

  # The block answers OnMenuSelected (id, label); without one nothing is swallowed.
  def initialize(&answer)
    super()
    @answer = answer || proc { false }
    @selected = []
  end

  def OnMenuSelected(id, label)
    @selected << [id, label]
    @answer.call(id, label)
  end
end

class MenuTest < Minitest::Test
  include TestHost # for the Win32 constants

  def setup
    TestHost.activate_host
    TestHost.pump
    @script = MenuScript.new
    start_clean
  end

  def teardown
    close_menus
    @script.TWRemoveObject(@script)
  end

  def start_clean
    close_menus
    TestHost.clear_log
    TestHost.clear_journal
  end

  def close_menus
    TestHost.pump
    TestHost.press(VK_ESCAPE) while TestHost.menu_open?
  end

  def id(path)
    @script.TWGetMenuID(path)
  end

  def send_path(path)
    @script.TWSendMenuAction(path)
  end

  # Sends each path and checks that the host ran exactly these commands, each by its own
  # command and none through the keystroke fallback.
  def assert_paths_run(paths, commands)
    paths.each { |path| send_path(path) }
    assert_equal commands, TestHost.commands_run, paths.inspect
    assert_empty keys_typed, paths.inspect
  end

  # The keys sent since the journal was last cleared, as [virtual key, scan code, flags].
  def keys_typed
    TestHost.synthetic_input.select { |kind, *| kind == :key }.map { |_, vk, scan, flags, _| [vk, scan, flags] }
  end

  # What the macro types when a script plays it; leaves no menu open and the journal empty.
  def typed_by(macro)
    start_clean
    @script.SendKeyMacro(macro)
    keys = keys_typed
    start_clean
    keys
  end

  # True when the popup of the host menu at that path has been opened since the log was cleared.
  def popup_opened?(path)
    handle = TestHost.menu_handle(path)
    TestHost.menu_messages.any? { |message, wparam, _| message == WM_INITMENUPOPUP && wparam == handle }
  end
end
