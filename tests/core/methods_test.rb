# The utility methods at the Ruby boundary: results, host effects and argument errors.
require_relative 'core_helper'
require_relative '../wine_departures'

class MethodsTest < CoreTest
  include WineDepartures

  def setup
    super
    @tw = track(TapWire.new)
  end

  def test_logit_returns_zero
    assert_equal 0, @tw.Logit('text')
    assert_equal 0, @tw.Logit(nil)
  end

  def test_get_mouse_position_reads_the_host_desktop
    TestHost.move_mouse(321, 456)
    assert_equal [321, 456], @tw.GetMousePosition
  end

  def test_get_version
    version = @tw.TWGetVersion
    assert_equal '1.2.25 2009/01/12', version
    assert_equal Encoding::UTF_8, version.encoding
  end

  def test_win_freeze_sets_the_host_window_redraw_flag
    # Integers count whole, also beyond the 32 bits of a long on Win64.
    [[1, false], [0, true], [-3, false], [0.5, true], [2.7, false], [0.0, true], [2**32, false],
     [0, true], [-2**32, false], [0, true], [2**70, false], [0, true]].each do |flag, redraw|
      assert_same flag, @tw.TWWinFreeze(flag)
      assert_equal redraw, TestHost.redraw_enabled?, "TWWinFreeze(#{flag})"
    end
  end

  def test_set_focus_sketchup
    focus = TestHost.focus
    assert_equal true, @tw.TWSetFocusSketchUp
    assert_equal focus, TestHost.focus, 'already in front: nothing moves'
    TestHost.activate_other_application
    assert_equal :other, TestHost.foreground
    assert_equal true, @tw.TWSetFocusSketchUp
    assert_equal :host, TestHost.foreground
    assert_equal TestHost.view_window, TestHost.focus
  end

  def test_timer_start_takes_numbers
    assert_equal false, @tw.TWTimerStart(1.5)
    assert_equal false, @tw.TWTimerStart(2)
    assert_equal true, @tw.TWTimerStop
  end

  # A string is read in its own encoding: binary, US-ASCII and Windows-1252 strings are the
  # host's bytes as they are, Unicode ones are decoded (a byte that is no character of it is a
  # host byte), others are transcoded. [string, what the host is typed]
  STRINGS = [
    ["\xC3\xA9".force_encoding('Windows-1252'), "\u00C3\u00A9"],
    ["\xC3\xA9".b, "\u00C3\u00A9"],
    ["a\x81b".b, "a\u0081b"],
    ["\x8D\x8F\x90\x9D\x80".force_encoding('US-ASCII'), "\u008D\u008F\u0090\u009D\u20AC"],
    ["a\u00e9\u20ac", "a\u00e9\u20ac"],
    ["a\x81b\u00e9", "a\u0081b\u00e9"],
    ["\u00e9\u20ac".encode('UTF-16LE'), "\u00e9\u20ac"],
    ["\u00e9\u0161".encode('UTF-32BE'), "\u00e9\u0161"],
    ["\u00e9\u0161".encode('UTF-16'), "\u00e9\u0161"],
    ["\u00e9\u00fe".encode('ISO-8859-1'), "\u00e9\u00fe"],
    ["\u0436\u00e9".encode('ISO-8859-5', undef: :replace, replace: 'e'), "?e"],
    ["a\0b".b, "a\0b"],
  ].freeze

  def assert_typed(strings)
    strings.each do |string, typed|
      TestHost.clear_log
      @tw.SendKeyMacro(string)
      TestHost.pump
      assert_equal typed, TestHost.text_typed, "#{string.inspect} in #{string.encoding}"
    end
  end

  # A character of the host's code page that no key types is entered by its code.
  def test_strings_are_read_in_their_own_encoding
    on_keys, by_code = STRINGS.partition { |_, typed| typed.match?(/\A[ -~]*\z/) }
    assert_typed(on_keys)
    unless_wine(ALT_KEYPAD_ENTRY) { assert_typed(by_code) }
  end

  def test_a_string_its_encoding_cannot_convert_raises_before_anything_is_sent
    assert_raises(Encoding::InvalidByteSequenceError) { @tw.SendKeyMacro("a\xFFb".force_encoding('EUC-JP')) }
    assert_empty TestHost.synthetic_input
  end

  def test_wrong_argument_types_raise_type_error
    [[:TWTimerStart, 'x'], [:TWTimerStart, nil], [:TWWinFreeze, true], [:TWWinFreeze, false],
     [:TWWinFreeze, nil], [:TWWinFreeze, 'x']].each do |method, argument|
      assert_raises(TypeError, "#{method}(#{argument.inspect})") { @tw.public_send(method, argument) }
    end
    assert TestHost.redraw_enabled?
  end

  # Every method that acts on the host or the toolkit, with arguments it would take.
  HOST_METHODS = {
    GetMousePosition: [], SendKeyMacro: ['a'], GetKeyInfo: [0x41, 0], TWTimerStart: [0],
    TWTimerStop: [], TWGetMenuID: ['Edit/Copy'], TWWinFreeze: [1], TWSetFocusSketchUp: [],
    TWSendMenuAction: ['Edit/Copy'], TWCmdKeyConfig: [], TWGetMenuShortcuts: [],
  }.freeze

  # The block's value, or its error, from a thread of its own.
  def off_thread(&block)
    thread = Thread.new(&block)
    thread.report_on_exception = false
    thread.value
  end

  def test_host_methods_raise_thread_error_off_the_hosts_thread
    HOST_METHODS.each do |method, arguments|
      error = assert_raises(ThreadError, method) { off_thread { @tw.public_send(method, *arguments) } }
      assert_match(/TapWire##{method}/, error.message)
    end
    TestHost.pump
    assert TestHost.redraw_enabled?
    assert_equal false, @tw.TWTimerStop
    assert_empty TestHost.synthetic_input
    assert_empty TestHost.commands_run
  end

  def test_methods_that_leave_the_host_alone_run_on_any_thread
    other = off_thread { [@tw.Logit(1), @tw.TWGetVersion, track(TapWire.new).class, @tw.TWRemoveObject(nil)] }
    assert_equal [0, '1.2.25 2009/01/12', TapWire, nil], other
  end

  def test_wrong_argument_counts_raise_argument_error
    { Logit: 0, GetMousePosition: 1, TWTimerStart: 0, TWTimerStop: 1, TWGetVersion: 1,
      TWRemoveObject: 0, TWWinFreeze: 2, TWSetFocusSketchUp: 1 }.each do |method, count|
      assert_raises(ArgumentError, "#{method} with #{count}") { @tw.public_send(method, *Array.new(count, 1)) }
    end
  end
end
