# What the keyboard-commands extension's scripts share: the extension installed as the
# application installs it, and a plugin's command that runs a menu path.
require_relative '../dialog/dialog_helper'

# The extension installed in a plugins folder of the script's own (named by it), so that the
# user command file beside its TapWire.so is the script's; a user command file of another
# session in the assembled folder stays behind. Gives the folder.
def install_extension(plugins_dir, name)
  installed = File.join(Dir.pwd, name)
  FileUtils.rm_rf(installed)
  Dir.chdir(plugins_dir) { Dir['tapwire_keyboard_commands{.rb,/*.rb,/*/TapWire.so}'] }.each do |file|
    FileUtils.mkdir_p(File.dirname(File.join(installed, file)))
    FileUtils.cp(File.join(plugins_dir, file), File.join(installed, file))
  end
  load File.join(installed, 'tapwire_keyboard_commands.rb')
  installed
end

# Runs a menu command, as the user command file's methods do; its bindings are named by the
# method, as plugins' bindings are.
MenuCommand = Struct.new(:commands, :path) do
  def run
    commands.TWSendMenuAction(path)
  end
end
