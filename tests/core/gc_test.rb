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

  # Classes of their own, so that the collector's count of each is the test's alone.
  class Removed < TapWire; end

  class Kept < TapWire
    @pressed = 0

    class << self
      attr_accessor :pressed
    end

    def OnKeyDown(*)
      Kept.pressed += 1
      false
    end
  end

  # A class whose objects never enter the object list (its initialize does not call super).
  class Unlisted < TapWire
    def initialize; end
  end

  # An object stays while it is registered, with no reference from Ruby, and is collected once
  # it has left the list (also after registering twice, and with the timer it had: removal
  # stops it). The collector scans the stack conservatively, so a few may stay.
  def test_objects_are_collected_once_removed
    register = TapWire.instance_method(:initialize)
    10_000.times do |i|
      object = Removed.new
      register.bind_call(object) if i.odd?
      object.TWTimerStart(60)
      (i.odd? ? 2 : 1).times { object.TWRemoveObject(object) }
    end
    1_000.times { Kept.new }
    GC.start
    assert_operator ObjectSpace.each_object(Removed).count, :<=, 100
    assert_equal 1_000, ObjectSpace.each_object(Kept).count
    TestHost.press(VK::B)
    assert_equal 1_000, Kept.pressed
  ensure
    ObjectSpace.each_object(Kept) { |object| object.TWRemoveObject(object) }
  end

  # A pending timer keeps its object, registered or not, until it has fired: a collected
  # object's address may be a new object's, which must not get the old timer.
  def test_a_timer_keeps_its_object_until_it_fires
    100.times { Unlisted.new.TWTimerStart(0.2) }
    GC.start
    assert_equal 100, ObjectSpace.each_object(Unlisted).count
    TestHost.pump(0.6)
    GC.start
    assert_operator ObjectSpace.each_object(Unlisted).count, :<=, 1
  end
end
