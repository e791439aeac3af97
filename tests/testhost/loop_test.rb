require_relative 'helper'

class LoopTest < HostTest
  def now
    Process.clock_gettime(Process::CLOCK_MONOTONIC)
  end

  # The later block is asked for first, and far enough apart that a busy machine cannot turn
  # the two round; the loop is pumped until both ran.
  def test_after_blocks_run_from_the_loop_in_the_order_they_fall_due
    ran = []
    TestHost.after(0.3) { ran << :late }
    TestHost.after(0) { ran << :early }
    assert_empty ran
    deadline = now + 10
    TestHost.pump(0.05) while ran.size < 2 && now < deadline
    assert_equal %i[early late], ran
  end

  def test_pump_keeps_the_loop_running_for_the_time_given
    started = now
    TestHost.pump(0.15)
    assert_operator now - started, :>=, 0.14
  end

  def test_an_after_block_can_act_as_the_user
    TestHost.after(0.01) { TestHost.type('x') }
    TestHost.pump(0.1)
    assert_equal 'x', TestHost.text_typed
  end

  def test_an_exception_in_an_after_block_is_raised_by_the_next_testhost_call
    TestHost.after(0) { raise 'raised in the loop' }
    error = assert_raises(RuntimeError) { TestHost.pump(0.05) }
    assert_equal 'raised in the loop', error.message
    TestHost.pump(0.01)
  end

  # No catch outside the loop can receive a throw from a block that the loop runs.
  def test_a_throw_out_of_an_after_block_is_raised_as_an_error
    caught = catch(:done) do
      TestHost.after(0) { throw :done }
      assert_raises(RuntimeError) { TestHost.pump(0.05) }
      :not_thrown
    end
    assert_equal :not_thrown, caught
  end

  def test_after_needs_a_block_and_a_sensible_time
    assert_raises(ArgumentError) { TestHost.after(0.1) }
    assert_raises(ArgumentError) { TestHost.after(-1) {} }
    assert_raises(ArgumentError) { TestHost.pump(-0.5) }
  end
end
