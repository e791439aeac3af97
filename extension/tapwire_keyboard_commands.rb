# Loader of the keyboard-commands extension, as it lies in SketchUp's Plugins folder: it
# registers the extension, whose path (main.rb in the folder beside it) loads TapWire.so and the
# keyboard commands, so that the Extension Manager lists it and can turn it off. Loading it again
# does nothing more, so a plugin that uses TapWire may require it first, whatever order the
# application loads plugins in.
require 'sketchup.rb'
require 'extensions.rb'

folder = File.join(File.dirname(File.expand_path(__FILE__)), 'tapwire_keyboard_commands')
require File.join(folder, 'flavours')
require File.join(folder, 'version')
# The library of this Ruby is the one `require 'TapWire'` finds from now on, even where the
# extension is turned off; a SketchUp without a library in this package stops here.
library = TapWireKeyboard.library_folder
$LOAD_PATH.unshift(library) unless $LOAD_PATH.include?(library)

extension = SketchupExtension.new('TapWire Keyboard Commands', File.join(folder, 'main'))
extension.description = 'Runs menu commands from key sequences bound in the "User Keyboard Commands" ' \
                        "dialog (Plugins > Keyboard Commands\u2026)."
extension.version = TapWireKeyboard::LIBRARY_VERSION.split.first
extension.creator = 'TapWire'
extension.copyright = 'Copyright (c) the TapWire authors'
Sketchup.register_extension(extension, true)
