# Loader of the keyboard-commands extension, as it lies in the application's Plugins folder:
# the folder beside it holds TapWire.so and the extension's Ruby files. Loading it again does
# nothing more, so a plugin that uses TapWire may require it first, whatever order the
# application loads plugins in.
folder = File.join(File.dirname(File.expand_path(__FILE__)), 'tapwire_keyboard_commands')
# The TapWire.so shipped here is the one `require 'TapWire'` finds from now on.
$LOAD_PATH.unshift(folder) unless $LOAD_PATH.include?(folder)
require 'TapWire'
require File.join(folder, 'keyboard_commands')
TapWireKeyboard.start
