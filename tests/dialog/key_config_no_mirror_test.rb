# TWCmdKeyConfig before any menu path was looked up: there is no menu mirror to bind keys to.
require_relative 'dialog_helper'

USER_COMMAND_FILE = require_extension_copy(__FILE__)

class KeyConfigWithoutMirrorTest < Minitest::Test
  def test_returns_zero_and_shows_nothing
    object = TapWire.new
    opened = :not_checked
    TestHost.after(0.3) do
      opened = dialog_window
      if opened
        give_focus(opened)
        xdotool('key', 'Escape')
      end
    end
    assert_equal 0, object.TWCmdKeyConfig
    TestHost.pump(0.5)
    assert_nil opened, 'a dialog was shown'
    assert TestHost.enabled?
    refute File.exist?(File.dirname(USER_COMMAND_FILE)), 'the flow touched the data folder'
  ensure
    object&.TWRemoveObject(object)
  end
end
