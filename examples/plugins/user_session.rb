# Stands in for the person at the keyboard while the example runs unattended: a key the plugin
# keeps for itself, a click into the drawing view and a menu command chosen from the menu bar.
TestHost.after(1.5) do
  TestHost.press(TestHost::VK_F2)
  x, y = TestHost.view_origin
  TestHost.click(x + 40, y + 30)
  TestHost.choose_menu('Edit/Copy')
  puts "the host ran commands #{TestHost.command_paths.inspect}"
end
