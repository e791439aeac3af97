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

  def test_create_remove_and_dispatch_under_gc_stress
    kept = []
    GC.stress = true
    begin
      20.times do |round|
        batch = Array.new(100) { Counter.new }
        batch.each_with_index { |object, i| object.TWRemoveObject(object) if i.odd? }
        kept.concat(batch.select.with_index { |_, i| i.even? }.first(5))
        batch = nil
        TestHost.press(VK::B) if round % 5 == 4
      end
    ensure
      GC.stress = false
    end
    GC.start
    TestHost.press(VK::B)
    assert_nil $!
    assert(kept.all? { |object| object.count >= 2 })
  ensure
    ObjectSpace.each_object(Counter) { |object| object.TWRemoveObject(object) }
  end
end
