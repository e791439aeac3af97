# A plugin that looks around the host it was loaded into and prints what it sees: the
# application's windows, its menu bar, and what reaches the drawing view when a user types.
def show_host_windows
  TestHost.top_windows.each do |handle, title, owner|
    puts format('window %#x %-24s (%s)', handle, title.inspect, owner)
  end
  view = TestHost.view_window
  puts view ? "view #{TestHost.window_class(view)} at #{TestHost.view_origin.inspect}" : 'no view'
end

def show_host_menus
  TestHost.menu_texts('').each do |menu|
    entries = TestHost.menu_texts(menu.delete('&')).reject { |text| text == '-' }
    puts "menu #{menu}: #{entries.map { |text| text.sub("\t", ' ') }.join(' | ')}"
  end
rescue ArgumentError
  puts 'no menu bar'
end

puts "Ruby #{RUBY_VERSION} in #{$PROGRAM_NAME}"
show_host_windows
show_host_menus
TestHost.after(0.5) do
  TestHost.type('Hello')
  puts "the view received #{TestHost.text_typed.inspect}"
end
