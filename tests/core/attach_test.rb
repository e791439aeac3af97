# Attaching inside the host, in each start-up variant of the test host. The variant is the
# script's first argument; the ctest entry starts the host to match it.
require 'minitest/autorun'
require_relative '../stand_in_only'

VARIANT = ARGV.fetch(0, 'normal')

# gc-stress: the collector runs at every allocation of the load, also while the object list
# is being made.
LOAD_ERROR = begin
  GC.stress = true if VARIANT == 'gc-stress'
  require 'TapWire'
  nil
rescue LoadError => e
  e
ensure
  GC.stress = false
end

module AttachChecks
  def hooks
    stand_in_only { [TestHost.hook_count(:keyboard), TestHost.hook_count(:mouse)] }
  end

  # The start failed after the load: require raises LoadError with the failure's own message.
  def assert_start_failed(message)
    assert_kind_of LoadError, LOAD_ERROR
    assert_equal message, LOAD_ERROR.message
  end

  def assert_inert(boxes)
    assert_equal boxes, TestHost.message_boxes
    refute Object.const_defined?(:TapWire), 'TapWire must not be defined'
    TestHost.press(0x42)
    assert_equal 'b', TestHost.text_typed, 'keys reach the host'
    assert_equal [0, 0], hooks
  end

  # TWWinFreeze acts on the window the extension took as the host's main window.
  def assert_host_window_is_the_main_window
    tw = TapWire.new
    tw.TWWinFreeze(1)
    refute TestHost.redraw_enabled?
    tw.TWWinFreeze(0)
    assert TestHost.redraw_enabled?
    tw.TWRemoveObject(tw)
  end
end

class AttachTest < Minitest::Test
  include AttachChecks

  NOT_ATTACHED = ['TapWire', 'TapWire:DLL_PROCESS_ATTACH did not initialize'].freeze

  case VARIANT
  when 'normal'
    def test_attaches
      assert_nil LOAD_ERROR
      assert_equal Object, TapWire.superclass
      assert_empty TestHost.message_boxes
      assert_host_window_is_the_main_window
    end

    def test_installs_one_hook_of_each_kind
      assert_equal [1, 1], hooks
    end

    def test_the_view_keeps_the_keyboard_focus
      assert_equal TestHost.view_window, TestHost.focus
      TestHost.press(0x42)
      assert_equal 'b', TestHost.text_typed
    end
  when 'no-host'
    def test_without_a_host_window_stays_inert
      assert_start_failed 'TapWire:Creation of SubClassing failed'
      assert_inert [['Message', 'TapWire:Failed to locate  - SketchUp'],
                    ['TapWire', 'TapWire:Creation of SubClassing failed'], NOT_ATTACHED]
    end
  when 'mouse-hook'
    def test_a_failed_mouse_hook_removes_the_keyboard_hook
      assert_start_failed 'TapWire DLL Mouse hook failed'
      assert_inert [['Message', 'TapWire DLL Mouse hook failed'], NOT_ATTACHED]
    end
  when 'keyboard-hook'
    def test_a_failed_keyboard_hook_removes_the_mouse_hook
      assert_start_failed 'TapWire DLL Keyboard hook failed'
      assert_inert [['Message', 'TapWire DLL Keyboard hook failed'], NOT_ATTACHED]
    end
  when 'no-display'
    def test_without_a_display_the_load_fails
      assert_kind_of LoadError, LOAD_ERROR
      assert_inert [['TapWire', 'TapWire:wxEntryStart did not initialize']]
    end
  when 'foreign', 'second', 'gc-stress'
    def test_takes_the_main_window
      assert_nil LOAD_ERROR
      assert_host_window_is_the_main_window
    end

    def test_installs_one_hook_of_each_kind
      assert_equal [1, 1], hooks
    end
  else
    raise ArgumentError, "unknown variant #{VARIANT}"
  end
end
