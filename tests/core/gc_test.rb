# The object list under a collector that runs at every allocation: objects are created,
# removed and dispatched to in the thousands without a crash or a call to a freed object.
require_relative 'core_helper'

class GcTest < CoreTest
  class Counter < TapWire
    attr_reader :count

    def initialize
      super()
      @count = 0
    end

    def OnKeyDown(*)
      @count += 1
      false
    end
  end

  # Rounds of objects of which every other one is removed again and none stays referenced from
  # Ruby but five; with press, keys are dispatched to all that remain registered every other
  # round.
  def churn(rounds, per_round, kept, press: true)
    rounds.times do |round|
      batch = Array.new(per_round) { Counter.new }
      batch.each_with_index { |object, i| object.TWRemoveObject(object) if i.odd? }
      kept.concat(batch.values_at(0, 2, 4, 6, 8))
      batch = nil
      TestHost.press(VK::B) if press && round.odd?
    end
  end

  def under_stress(mode)
    GC.stress = mode
    yield
  ensure
    GC.stress = false
  end

  def test_create_remove_and_dispatch_under_gc_stress
    kept = []
    # A minor collection at every allocation frees every young object nothing marks; a full
    # one at every allocation takes seconds for one dispatch to a thousand objects, so it only
    # sees objects created and removed.
    under_stress(0x01) { churn(20, 100, kept) }
    under_stress(true) { churn(2, 20, kept, press: false) }
    GC.start
    TestHost.press(VK::B)
    assert_nil $!
    assert_equal 110, kept.size
    assert(kept.all? { |object| object.count >= 1 })
    assert_operator kept.first.count, :>=, 11
  ensure
    ObjectSpace.each_object(Counter) { |object| object.TWRemoveObject(object) }
  end
end
