# An example plugin, as a user of TapWire writes one: it echoes the key presses, clicks, menu
# commands and timer ticks that TapWire relays from the host, keeps F2 for itself, and runs a
# menu command by its path. TapWire comes with the keyboard-commands extension: requiring its
# loader first makes the copy shipped there the one loaded, whatever order plugins load in.
require 'tapwire_keyboard_commands'

class KeyEcho < TapWire
  VK_F2 = 0x71

  def initialize
    super
    TWTimerStart(1.0)
  end

  # Returning false leaves the key to the host; only F2 is swallowed.
  def OnKeyDown(key, _repeat, flags)
    name, macro = GetKeyInfo(key, 0)
    puts "key down #{name} (#{macro}) modifiers #{flags}"
    key == VK_F2
  end

  def OnLButtonDown(flags, x, y)
    puts "left button at #{x}, #{y} in the view, modifiers #{flags}"
    false
  end

  def OnMenuSelected(id, label)
    puts "menu command #{id} #{label.inspect}"
    false
  end

  def OnTWTimerEvent
    puts "timer: 'Edit/Copy' is mirror item #{TWGetMenuID('Edit/Copy')}; running it"
    TWSendMenuAction('Edit/Copy')
  end
end

$key_echo = KeyEcho.new
puts "TapWire #{$key_echo.TWGetVersion} loaded"
