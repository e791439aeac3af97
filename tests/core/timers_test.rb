# Object timers: one-shot, per object, all on the hidden frame's one toolkit timer.
require_relative 'core_helper'

class TimersTest < CoreTest
  def now
    Process.clock_gettime(Process::CLOCK_MONOTONIC)
  end

  # A recorder that notes when its timer fired, in seconds since the test's start; the block
  # runs on each expiry.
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

  def setup
    super
    @start = now
  end

  def test_half_a_second_fires_once
    object, fired = timed
    assert_equal false, object.TWTimerStart(0.5)
    TestHost.pump(1.2)
    assert_equal 1, fired.size
    assert_in_delta 0.5, fired.first, 0.15
  end

  def test_two_objects_fire_at_their_own_times
    one, fired_one = timed
    three, fired_three = timed
    one.TWTimerStart(1.0)
    three.TWTimerStart(3.0)
    TestHost.pump(3.4)
    assert_equal 1, fired_one.size
    assert_equal 1, fired_three.size
    assert_in_delta 1.0, fired_one.first, 0.15
    assert_in_delta 3.0, fired_three.first, 0.15
  end

  def test_rearming_replaces_the_remaining_time
    object, fired = timed
    object.TWTimerStart(0.3)
    TestHost.pump(0.1)
    object.TWTimerStart(0.5)
    TestHost.pump(1.0)
    assert_equal 1, fired.size
    assert_in_delta 0.6, fired.first, 0.15
  end

  def test_stop
    object, fired = timed
    assert_equal false, object.TWTimerStop, 'no timer'
    object.TWTimerStart(0.2)
    assert_equal true, object.TWTimerStop
    assert_equal false, object.TWTimerStop
    TestHost.pump(0.4)
    assert_empty fired
  end

  def test_a_stop_after_expiry_but_before_the_tick_fires_the_timer
    object, fired = timed
    object.TWTimerStart(0.1)
    sleep 0.2
    assert_equal false, object.TWTimerStop
    assert_equal 1, fired.size
    TestHost.pump(0.2)
    assert_equal 1, fired.size
  end

  def test_a_handler_that_rearms_fires_once_per_expiry
    object = nil
    object, fired = timed { |count| object.TWTimerStart(0.1) if count < 3 }
    object.TWTimerStart(0.1)
    TestHost.pump(0.8)
    assert_equal 3, fired.size
    fired.each_cons(2) { |a, b| assert_operator b - a, :>=, 0.09 }
  end

  def test_only_the_owner_is_called
    owner, fired_owner = timed
    other, fired_other = timed
    owner.TWTimerStart(0.1)
    TestHost.pump(0.3)
    assert_equal 1, fired_owner.size
    assert_empty fired_other
  end

  def test_a_removed_object_fires_nothing
    object, fired = timed
    object.TWTimerStart(0.1)
    object.TWRemoveObject(object)
    TestHost.pump(0.3)
    assert_empty fired
  end

  def test_intervals_below_a_millisecond_fire_once_from_the_loop
    [0, 0.0004, -1].each do |seconds|
      object, fired = timed
      object.TWTimerStart(seconds)
      assert_empty fired, "#{seconds}: not from inside TWTimerStart"
      TestHost.pump(0.1)
      assert_equal 1, fired.size, "#{seconds}: fires once"
      object.TWRemoveObject(object)
    end
  end

  def test_an_interval_below_a_millisecond_holds_up_no_other_timer
    soon, fired_soon = timed
    later, fired_later = timed
    later.TWTimerStart(0.3)
    soon.TWTimerStart(0)
    TestHost.pump(0.6)
    assert_equal 1, fired_soon.size
    assert_equal 1, fired_later.size
    assert_in_delta 0.3, fired_later.first, 0.1
  end
end
