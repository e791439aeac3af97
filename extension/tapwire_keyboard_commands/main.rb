# What the extension is once SketchUp loads it: the library of this Ruby and the one object of
# the keyboard commands, in the Plugins menu.
require File.join(__dir__, 'flavours')
require File.join(TapWireKeyboard.library_folder, 'TapWire')
require File.join(__dir__, 'keyboard_commands')
TapWireKeyboard.start
