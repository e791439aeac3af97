# The calls into Ruby: which objects are called, in which order, with what, and what counts as
# handled; exceptions, probes that raise, and an object list that changes during a dispatch.
require_relative 'core_helper'

class DispatchTest < CoreTest
  def press_handled?(vk = VK::B)
    TestHost.clear_log
    TestHost.press(vk)
    !keys_seen(WM_KEYDOWN).include?(vk)
  end

  # There is no early stop, and a later object's false does not undo an earlier one's handling.
  def test_every_responding_object_is_called_in_registration_order
    [[false, nil], [true, false], [true, true], [false, false, 'x']].each do |answers|
      log = []
      objects = answers.map { |answer| recorder(log) { |name| name == :OnKeyDown ? answer : false } }
      assert_equal answers.any? { |answer| answer != false }, press_handled?, "answers #{answers.inspect}"
      assert_equal objects, log.select { |e| e[1] == :OnKeyDown }.map(&:first), "answers #{answers.inspect}"
      objects.each { |object| object.TWRemoveObject(object) }
    end
  end

  def test_only_false_leaves_the_event_to_the_host
    [[false, false], [nil, true], [true, true], [0, true], ['no', true]].each do |answer, handled|
      object = recorder { |name| name == :OnKeyDown ? answer : false }
      assert_equal handled, press_handled?, "answer #{answer.inspect}"
      object.TWRemoveObject(object)
    end
  end

  def test_with_no_objects_nothing_is_handled
    refute press_handled?
  end

  def test_a_raising_callback_is_skipped_and_leaves_no_error_behind
    raising = recorder { |name| raise 'callback failed' if name == :OnKeyDown }
    after = recorder
    stderr_of do
      refute press_handled?
      assert_nil $!
      assert_equal 1, raising.calls_of(:OnKeyDown).size
      assert_equal 1, after.calls_of(:OnKeyDown).size
      refute press_handled?
    end
    assert_equal 2, raising.calls_of(:OnKeyDown).size, 'a raising callback stays registered'
  end

  # In full the first time, with the object's class, the callback, the error and where it was
  # raised; then a count each time it doubles. A message that changes makes no new error.
  def test_a_callback_error_is_written_once_per_place_with_a_count
    presses = 0
    recorder { |name| raise "press #{presses += 1}" if name == :OnKeyDown }
    line = __LINE__ - 1
    lines = stderr_of { 5.times { TestHost.press(VK::B) } }.lines
    assert_equal "TapWire: Recorder#OnKeyDown raised RuntimeError: press 1\n", lines.first
    backtrace = lines.take_while { |l| l.start_with?("\t") || l == lines.first }.drop(1)
    assert_includes 1..5, backtrace.size
    assert_match(/\A\t#{Regexp.escape(__FILE__)}:#{line}:in /, backtrace.first)
    place = "TapWire: Recorder#OnKeyDown raised RuntimeError at #{__FILE__}:#{line}:in "
    repeats = lines.drop(1 + backtrace.size)
    assert_equal 2, repeats.size, repeats.inspect
    [2, 4].zip(repeats).each do |count, repeat|
      assert repeat.start_with?(place), repeat
      assert repeat.end_with?(" again, #{count} times in all\n"), repeat
    end
  end

  # [OnKeyDown's body, what the report's first line says after the class and the callback]
  ERRORS = [
    [proc { |*| raise ArgumentError, 'bad' }, '#OnKeyDown raised ArgumentError: bad'],
    [proc { |*| no_such_name }, '#OnKeyDown raised NameError: undefined local variable or method `no_such_name\''],
    [proc { || }, '#OnKeyDown raised ArgumentError: wrong number of arguments (given 3, expected 0)'],
    [proc { |*| throw :nowhere }, '#OnKeyDown raised UncaughtThrowError: uncaught throw :nowhere'],
    [proc { |*| throw :outside }, '#OnKeyDown was left by a jump (throw or break) to outside the callback'],
  ].freeze

  def test_every_kind_of_callback_error_is_written
    ERRORS.each do |body, report|
      object = track(Class.new(TapWire) { define_method(:OnKeyDown, &body) }.new)
      errors = stderr_of { catch(:outside) { assert press_handled? == false } }
      assert errors.start_with?("TapWire: #{object.class}#{report}"), errors
      assert_nil $!
      object.TWRemoveObject(object)
    end
  end

  # Errors whose own methods fail as they are read for the report.
  class UnreadableMessage < StandardError
    def message = raise(NoMethodError, 'no message')
  end

  class MessageWithoutText < StandardError
    def message = BasicObject.new
  end

  class WideMessage < StandardError
    def message = 'wide'.encode('UTF-16LE')
  end

  class JumpingMessage < StandardError
    def message = throw(:outside)
  end

  class UnreadableBacktrace < StandardError
    def backtrace = raise(TypeError, 'no backtrace')
  end

  # [error class, the report's first line after the callback, whether its place is this file]
  HOSTILE_ERRORS = [
    [UnreadableMessage, 'raised DispatchTest::UnreadableMessage: (its message raised NoMethodError)', true],
    [MessageWithoutText, 'raised DispatchTest::MessageWithoutText: (its message raised NoMethodError)', true],
    [WideMessage, 'raised DispatchTest::WideMessage: (its message raised Encoding::CompatibilityError)', true],
    [JumpingMessage, 'raised DispatchTest::JumpingMessage: (its message was left by a jump)', true],
    [UnreadableBacktrace, 'raised DispatchTest::UnreadableBacktrace: DispatchTest::UnreadableBacktrace', false],
  ].freeze

  def test_an_error_whose_own_methods_fail_is_still_reported
    HOSTILE_ERRORS.each do |error, report, placed|
      object = track(Class.new(TapWire) { define_method(:OnKeyDown) { |*| raise error } }.new)
      line = __LINE__ - 1
      errors = stderr_of { catch(:outside) { assert press_handled? == false } }
      first, second = errors.lines
      assert_equal "TapWire: #{object.class}#OnKeyDown #{report}\n", first
      place = placed ? /\A\t#{Regexp.escape(__FILE__)}:#{line}:in / : /\A\t\(its backtrace raised TypeError\)\n\z/
      assert_match place, second
      assert_nil $!
      object.TWRemoveObject(object)
    end
  end

  class RaisingProbe < TapWire
    attr_reader :probes, :calls

    def initialize
      super()
      @probes = 0
      @calls = 0
    end

    def respond_to?(*)
      @probes += 1
      raise 'probe failed'
    end

    def OnKeyDown(*)
      @calls += 1
    end
  end

  def test_an_object_whose_probe_raises_is_removed
    broken = track(RaisingProbe.new)
    after = recorder
    errors = stderr_of do
      TestHost.press(VK::B)
      TestHost.press(VK::B)
    end
    assert errors.start_with?("TapWire: DispatchTest::RaisingProbe#respond_to? raised RuntimeError: probe failed\n"), errors
    assert_equal 1, broken.probes
    assert_equal 0, broken.calls
    assert_equal 2, after.calls_of(:OnKeyDown).size
    assert_nil $!
  end

  def test_an_object_registered_twice_is_called_twice
    object = recorder
    object.send(:initialize)
    TestHost.press(VK::B)
    assert_equal 2, object.calls_of(:OnKeyDown).size
    object.TWRemoveObject(object)
    object.calls.clear
    TestHost.press(VK::B)
    assert_equal 1, object.calls_of(:OnKeyDown).size
  end

  def test_remove_object
    a = recorder
    b = recorder
    assert_same b, a.TWRemoveObject(b)
    stranger = Object.new
    assert_same stranger, a.TWRemoveObject(stranger)
    TestHost.press(VK::B)
    assert_equal 1, a.calls_of(:OnKeyDown).size
    assert_empty b.calls
  end

  # Objects whose construction never registers them receive nothing: [their initialize (nil:
  # TapWire's own), the arguments of new, the error new raises].
  def test_objects_that_were_never_registered_are_never_called
    calls = []
    [[nil, [1], ArgumentError], [proc {}, [], nil]].each do |init, args, error|
      klass = Class.new(TapWire) do
        define_method(:initialize, &init) if init
        define_method(:OnKeyDown) { |*key| calls << key }
      end
      if error
        assert_raises(error) { klass.new(*args) }
      else
        klass.new(*args)
      end
      TestHost.press(VK::B)
      assert_empty calls, "new(#{args.join(', ')}) raising #{error.inspect}"
    end
    assert_raises(ArgumentError) { TapWire.new(1) }
  end

  def test_removals_during_a_dispatch_lose_no_other_object
    log = []
    c = nil
    a = recorder(log) { |name| a.TWRemoveObject(a) if name == :OnKeyDown; false }
    b = recorder(log) { |name| b.TWRemoveObject(c) if name == :OnKeyDown; false }
    c = recorder(log)
    d = recorder(log)
    TestHost.press(VK::B)
    assert_equal [a, b, d], log.select { |e| e[1] == :OnKeyDown }.map(&:first)
  end

  def test_objects_registered_during_a_dispatch_wait_for_the_next_one
    added = nil
    recorder { |name| added ||= recorder if name == :OnKeyDown; false }
    TestHost.press(VK::B)
    assert_empty added.calls_of(:OnKeyDown)
    TestHost.press(VK::B)
    assert_equal 1, added.calls_of(:OnKeyDown).size
  end

  # The nested press is retrieved inside the outer one's keyboard hook. Whether that retrieval
  # meets the outer press again first is left open by Win32 (KeyboardProc): Wine relays A once
  # more before C, the stand-in does not. Either way the outer dispatch ends with its own key.
  def test_an_outer_dispatch_passes_its_own_arguments_on_after_a_nested_one
    nested = false
    recorder do |name, vk|
      if name == :OnKeyDown && vk == VK::A && !nested
        nested = true
        TestHost.press(VK::C)
      end
      false
    end
    later = recorder
    TestHost.press(VK::A)
    assert_includes [[[VK::C, 1, 0], [VK::A, 1, 0]], [[VK::A, 1, 0], [VK::C, 1, 0], [VK::A, 1, 0]]],
                    later.calls_of(:OnKeyDown)
  end
end
