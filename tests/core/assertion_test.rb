# A toolkit assertion inside the host opens no dialog: the extension writes it to $stderr and
# the host goes on. The assertion is raised through the toolkit's own entry for failed
# assertions, as its checks raise it.
require_relative 'core_helper'
require 'stringio'

class AssertionTest < CoreTest
  # The toolkit's entry by its symbol, through fiddle; nil with the reason where there is none.
  # The Windows library exports only Init_TapWire, and the Windows Ruby is built without fiddle.
  def self.on_assert
    require 'fiddle'
    Fiddle::Function.new(Fiddle::Handle::DEFAULT['_Z10wxOnAssertPKciS0_S0_S0_'],
                         [Fiddle::TYPE_VOIDP, Fiddle::TYPE_INT, Fiddle::TYPE_VOIDP,
                          Fiddle::TYPE_VOIDP, Fiddle::TYPE_VOIDP], Fiddle::TYPE_VOID)
  rescue LoadError => e
    @unreachable = e.message
    nil
  rescue Fiddle::DLError => e
    @unreachable = e.message
    nil
  end
  ON_ASSERT = on_assert
  UNREACHABLE = @unreachable

  def test_an_assertion_is_written_to_stderr_and_shows_no_dialog
    skip "the toolkit's wxOnAssert cannot be called by name here: #{UNREACHABLE}" unless ON_ASSERT
    written = StringIO.new
    saved = $stderr
    $stderr = written
    begin
      ON_ASSERT.call('toolkit.cpp', 42, 'Check', 'count > 0', 'raised on purpose')
    ensure
      $stderr = saved
    end
    assert_equal "TapWire: toolkit assertion \"count > 0\" failed in Check() at toolkit.cpp(42): raised on purpose\n",
                 written.string
    assert_empty TestHost.message_boxes
    object = recorder
    TestHost.press(VK::B)
    assert_equal [[VK::B, 1, 0]], object.calls_of(:OnKeyDown)
  end
end
