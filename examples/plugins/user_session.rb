# Stands in for the person at the keyboard while the example runs unattended: a key the plugin
# keeps for itself, a click into the drawing view and a menu command chosen from the menu bar.
TestHost.after(1.5) do
  TestHost.press(TestHost::VK_F2)
  x, y = TestHost.view_origin
  TestHost.click(x + 40, y + 30)
  TestHost.choose_menu('Edit/Copy')
  puts "the host ran commands #{TestHost.command_paths.inspect}"
end

# Earlier the person bound the sequence c, e to Edit/Copy in the "User Keyboard Commands" dialog
# (Plugins > Keyboard Commands…); example_bindings holds the file the dialog wrote for that. The
# keyboard-commands extension loads it; the person types the sequence, then c and another key.
EXAMPLE_BINDINGS = File.join(__dir__, 'example_bindings', 'UserKBCommands.rb')
TestHost.after(2.0) do
  commands = TapWireKeyboard.instance
  commands.load_bindings(EXAMPLE_BINDINGS)
  puts "key bindings #{commands.bindings.inspect}"
  TestHost.clear_log
  TestHost.type('ce')
  puts "typing c, e ran #{TestHost.command_paths.inspect}; the view received #{TestHost.text_typed.inspect}"
  TestHost.clear_log
  TestHost.type('cx')
  puts "typing c, x ran #{TestHost.command_paths.inspect}; the view received #{TestHost.text_typed.inspect}"
end
