# TWCmdKeyConfig in the test host with the extension, over a host menu of 10,000 commands (200
# menus of 50) and a user command file of 1,000 bindings: the time from the call until the
# dialog is on the screen, found by asking the X server every few milliseconds (so a few
# milliseconds late at most; on Windows, by asking for the process's visible windows). The
# first menu lookup, which builds the mirror, is timed apart.
#
# Run as plain Ruby with "--write-menu FILE" it writes the host menu file the host is given.
require 'fileutils'

MENUS = 200
COMMANDS_PER_MENU = 50
BINDINGS = 1000
RUNS = 5
GOAL_MS = 300.0

def command_label(menu, command)
  "Command #{command} of Menu #{menu}"
end

unless defined?(TestHost)
  abort 'usage: key_config_bench.rb --write-menu FILE' unless ARGV[0] == '--write-menu'
  File.open(ARGV[1], 'w') do |file|
    MENUS.times do |m|
      file.puts "Menu &#{m}"
      COMMANDS_PER_MENU.times do |c|
        accelerator = (c % 5).zero? ? "\\tCtrl+Shift+F#{1 + c % 12}" : ''
        file.puts "  &#{command_label(m, c)}#{accelerator}"
      end
    end
  end
  exit
end

def now
  Process.clock_gettime(Process::CLOCK_MONOTONIC)
end

WINDOWS = RUBY_PLATFORM.match?(/mingw|mswin/)
WM_CLOSE = 0x0010

# On Windows the dialog is a window of this process; elsewhere the toolkit's window is the X
# server's, not the stand-in's.
def dialog_window
  if WINDOWS
    TestHost.top_windows.find { |_, title, _| title == 'User Keyboard Commands' }&.first
  else
    `xdotool search --onlyvisible --name '^User Keyboard Commands$'`.split.first
  end
end

def close_dialog(window)
  if WINDOWS
    TestHost.post_message(window, WM_CLOSE, 0, 0)
  else
    system('xdotool', 'windowfocus', '--sync', window, 'key', 'Escape')
  end
end

# The file as the dialog writes it, binding the first commands of the first menus.
def write_bindings(path)
  lines = ['class UserKbCommandDefinitions', ' ']
  BINDINGS.times do |n|
    menu, command = n.divmod(COMMANDS_PER_MENU)
    item = "Menu #{menu}/#{command_label(menu, command)}"
    method = item.gsub(/[^A-Za-z0-9_]/, '_')
    lines.push("    def #{method}", "        @kbJockey.TWSendMenuAction(\"#{item}\");", '    end',
               '        #@kbJockey.RegisterCommand("k' + n.to_s + '", self, :' + method + ');', ' ')
  end
  lines.push('    def initialize(kbJockeyObj)', '    end # initialization', 'end')
  FileUtils.mkdir_p(File.dirname(path))
  File.binwrite(path, lines.map { |line| "#{line}\r\n" }.join)
end

# The user command file lives beside the library, so the library is loaded from a folder of
# this run's own.
folder = File.join(Dir.pwd, 'key-config-bench')
FileUtils.rm_rf(folder)
FileUtils.mkdir_p(folder)
FileUtils.cp(File.join(TestHost.ext_dir, 'TapWire.so'), folder)
require File.join(folder, 'TapWire.so')
write_bindings(File.join(folder, 'TapWire', 'UserKBCommands.rb'))

object = TapWire.new
start = now
id = object.TWGetMenuID("Menu #{MENUS - 1}/#{command_label(MENUS - 1, COMMANDS_PER_MENU - 1)}")
first_lookup = (now - start) * 1000
abort 'the last command was not found' unless id.positive?
TestHost.activate_host

shown = Array.new(RUNS) do
  seen = nil
  poll = lambda do
    window = dialog_window
    if window
      seen = now
      close_dialog(window)
    else
      TestHost.after(0.002, &poll)
    end
  end
  TestHost.after(0.002, &poll)
  start = now
  object.TWCmdKeyConfig
  abort 'the dialog was not shown' unless seen
  (seen - start) * 1000
end
object.TWRemoveObject(object)
FileUtils.rm_rf(folder)

median = shown.sort[RUNS / 2]
puts format('first TWGetMenuID (builds the mirror of %d commands): %.1f ms',
            MENUS * COMMANDS_PER_MENU, first_lookup)
puts format('TWCmdKeyConfig until the dialog is shown, %d commands, %d bindings: ' \
            '%.1f ms (median of %d: %s)', MENUS * COMMANDS_PER_MENU, BINDINGS, median, RUNS,
            shown.map { |ms| format('%.0f', ms) }.join(', '))
puts format("RATIO\tTWCmdKeyConfig in the host until shown (10,000 commands, 1,000 bindings) " \
            "/ 300 ms\t%.2f\t<= 1", median / GOAL_MS)
