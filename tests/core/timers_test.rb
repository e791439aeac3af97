# Object timers: one-shot, per object, all on the hidden frame's one toolkit timer.
require_relative 'core_helper'

class TimersTest < CoreTest
  # A loaded machine delivers a timer late, but never early; the two clocks involved may round
  # apart by a few milliseconds.
  EARLY = 0.02
  LATE = 0.4

  def now
    Process.clock_gettime(Process::CLOCK_MONOTONIC)
  end

  # A recorder that notes when its timer fired, in seconds since @start; the block runs on each
  # expiry.
  def timed(&on_fire)
    fired = []
    object = recorder do |name|
      if name == :OnTWTimerEvent
        fired << now - @start
        on_fire&.call(fired.size)
      end
      false
    end
    [object, fired]
  end

  # Runs the host's loop until the block is true or the deadline, in seconds since @start.
  def pump_until(deadline)
    TestHost.pump(0.02) until yield || now - @start > deadline
  end

  def assert_fired_at(expected, actual, message = nil)
    assert_operator actual, :>=, expected - EARLY, message
    assert_operator actual, :<=, expected + LATE, message
  end

  def setup
    super
    @start = now
  end

  def test_half_a_second_fires_once
    object, fired = timed
    assert_equal false, object.TWTimerStart(0.5)
    pump_until(0.5 + LATE) { fired.any? }
    TestHost.pump(0.6)
    assert_equal 1, fired.size
    assert_fired_at 0.5, fired.first
  end

  # The second is re-armed for what is left of its time when the first fires, not for all of it.
  def test_two_objects_fire_at_their_own_times
    one, fired_one = timed
    three, fired_three = timed
    one.TWTimerStart(1.0)
    three.TWTimerStart(3.0)
    pump_until(3.0 + LATE) { fired_three.any? }
    TestHost.pump(0.2)
    assert_equal 1, fired_one.size
    assert_equal 1, fired_three.size
    assert_fired_at 1.0, fired_one.first
    assert_fired_at 3.0, fired_three.first
  end

  # [first interval, pause before re-arming, second interval]: re-arming shorter and longer; the
  # first interval never fires, and the second is not added to what was left of it.
  def test_rearming_replaces_the_remaining_time
    [[0.8, 0.1, 0.2], [0.2, 0, 0.6]].each do |first, pause, second|
      @start = now
      object, fired = timed
      object.TWTimerStart(first)
      TestHost.pump(pause)
      rearmed = now - @start
      object.TWTimerStart(second)
      pump_until([first, rearmed + second].max + LATE) { fired.size > 1 }
      assert_equal 1, fired.size, "#{first} then #{second}"
      assert_fired_at rearmed + second, fired.first, "#{first} then #{second}"
      object.TWRemoveObject(object)
    end
  end

  def test_stop
    object, fired = timed
    assert_equal false, object.TWTimerStop, 'no timer'
    object.TWTimerStart(0.2)
    assert_equal true, object.TWTimerStop
    assert_equal false, object.TWTimerStop
    TestHost.pump(0.2 + LATE)
    assert_empty fired
  end

  # Ruby's sleep runs no loop, so the tick of the expired timer waits until the stop.
  def test_a_stop_after_expiry_but_before_the_tick_fires_the_timer
    object, fired = timed
    object.TWTimerStart(0.1)
    sleep 0.2
    assert_equal false, object.TWTimerStop
    assert_equal 1, fired.size
    TestHost.pump(0.2)
    assert_equal 1, fired.size
  end

  # The stop fires the timer that has run out; whatever that event, or another fired with it,
  # arms for the stopped object is undone. [who re-arms the stopped object in its event]
  def test_a_stop_leaves_no_timer_whatever_the_fired_events_arm
    %i[itself other].each do |who|
      stopped = nil
      stopped, fired = timed { stopped.TWTimerStart(0.1) }
      other, fired_other = timed do
        other.TWTimerStart(0.5)
        stopped.TWTimerStart(0.1) if who == :other
      end
      stopped.TWTimerStart(0.1)
      other.TWTimerStart(0.1)
      sleep 0.2
      assert_equal false, stopped.TWTimerStop, who
      assert_equal [1, 1], [fired.size, fired_other.size], who
      assert_equal false, stopped.TWTimerStop, "#{who}: no timer left"
      TestHost.pump(0.3)
      assert_equal 1, fired.size, who
      assert_equal true, other.TWTimerStop, "#{who}: the other object's own timer stays"
      [stopped, other].each { |object| object.TWRemoveObject(object) }
    end
  end

  def test_a_handler_that_rearms_fires_once_per_expiry
    object = nil
    object, fired = timed { |count| object.TWTimerStart(0.1) if count < 3 }
    object.TWTimerStart(0.1)
    pump_until(0.3 + 3 * LATE) { fired.size >= 3 }
    TestHost.pump(0.3)
    assert_equal 3, fired.size
    fired.each_cons(2) { |a, b| assert_operator b - a, :>=, 0.1 - EARLY }
  end

  def test_only_the_owner_is_called
    owner, fired_owner = timed
    other, fired_other = timed
    owner.TWTimerStart(0.1)
    pump_until(0.1 + LATE) { fired_owner.any? }
    TestHost.pump(0.1)
    assert_equal 1, fired_owner.size
    assert_empty fired_other
  end

  # Leaving the object list stops the timer: registered again, the object gets no event of it.
  # [times registered, times removed, events, one per entry, once registered again]
  def test_removal_stops_the_timer
    register = TapWire.instance_method(:initialize)
    [[1, 1, 0], [2, 1, 2]].each do |registered, removed, events|
      @start = now
      object, fired = timed
      (registered - 1).times { register.bind_call(object) }
      object.TWTimerStart(0.1)
      removed.times { object.TWRemoveObject(object) }
      register.bind_call(object)
      TestHost.pump(0.1 + LATE)
      assert_equal events, fired.size, "registered #{registered}, removed #{removed}"
      (registered - removed + 1).times { object.TWRemoveObject(object) }
    end
  end

  def test_intervals_below_a_millisecond_fire_once_from_the_loop
    [0, 0.0004, -1, -Float::INFINITY].each do |seconds|
      @start = now
      object, fired = timed
      object.TWTimerStart(seconds)
      assert_empty fired, "#{seconds}: not from inside TWTimerStart"
      pump_until(LATE) { fired.any? }
      TestHost.pump(0.05)
      assert_equal 1, fired.size, "#{seconds}: fires once"
      object.TWRemoveObject(object)
    end
  end

  def test_an_interval_below_a_millisecond_holds_up_no_other_timer
    soon, fired_soon = timed
    later, fired_later = timed
    later.TWTimerStart(0.3)
    soon.TWTimerStart(0)
    pump_until(0.3 + LATE) { fired_later.any? }
    assert_equal 1, fired_soon.size
    assert_equal 1, fired_later.size
    assert_operator fired_soon.first, :<, 0.3 - EARLY
    assert_fired_at 0.3, fired_later.first
  end

  # Times beyond the longest interval the native timer takes (about 24.8 days) wait that long:
  # none may fire within the 1.5 s in which a short one beside them does.
  def test_long_intervals_wait
    short, fired_short = timed
    long = [2147483.648, 2147484, 3e6, 4294967.296, 4294968, 1e300, Float::INFINITY].map do |seconds|
      [seconds, *timed].tap { |_, object| object.TWTimerStart(seconds) }
    end
    short.TWTimerStart(0.2)
    TestHost.pump(1.5)
    assert_equal 1, fired_short.size
    long.each do |seconds, object, fired|
      assert_empty fired, seconds
      assert_equal true, object.TWTimerStop, "#{seconds}: still pending"
    end
  end

  # NaN is no number of seconds; it arms nothing and leaves a pending timer as it was.
  def test_nan_raises_float_domain_error
    object, fired = timed
    assert_raises(FloatDomainError) { object.TWTimerStart(Float::NAN) }
    assert_equal false, object.TWTimerStop
    object.TWTimerStart(0.2)
    assert_raises(FloatDomainError) { object.TWTimerStart(Float::NAN) }
    pump_until(0.2 + LATE) { fired.any? }
    assert_equal 1, fired.size
    assert_fired_at 0.2, fired.first
  end
end
