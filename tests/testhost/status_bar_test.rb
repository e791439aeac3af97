# The application's status bar: Sketchup.status_text= shows a String in the host's code page,
# and TestHost.status_text reads back what it shows.
require_relative 'helper'

TEXT_AT_START = TestHost.status_text

class StatusBarTest < HostTest
  # [text set, text shown]: a character the code page lacks shows as "?".
  TEXTS = [
    ['Select objects.', 'Select objects.'],
    ["c\u2026 e Edit/Copy \u00b7 x Edit/Cut \u00e9", "c\u2026 e Edit/Copy \u00b7 x Edit/Cut \u00e9"],
    ["Pick \u4e2d", 'Pick ?'],
    ['', ''],
  ].freeze

  def test_the_status_bar_shows_the_text_last_set
    assert_equal '', TEXT_AT_START
    TEXTS.each do |text, shown|
      assert_equal text, (Sketchup.status_text = text)
      assert_equal shown, TestHost.status_text, text
      assert_equal Encoding::UTF_8, TestHost.status_text.encoding
    end
  end

  def test_only_a_string_is_shown
    Sketchup.status_text = 'kept'
    [nil, :text, 5].each do |value|
      assert_raises(TypeError, value.inspect) { Sketchup.status_text = value }
    end
    assert_equal 'kept', TestHost.status_text
  end
end
