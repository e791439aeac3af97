# The first TWGetMenuID in the test host, which builds the mirror, over one host menu of 2,000
# commands: once where every command shows an accelerator text and once where none does, each
# in a host of its own. On Windows the toolkit's native items would rebuild accelerator state
# for every item with such a text; the mirror gives them none.
#
# As plain Ruby:
#   first_lookup_bench.rb --write-menu FILE accel|plain   writes the host menu file
#   first_lookup_bench.rb --ratio ACCEL_MS_FILE PLAIN_MS_FILE   prints the ratio of the two
# In the test host (after "--"): MS_FILE, where the time of the first lookup goes.
COMMANDS = 2000

def command_label(command)
  "Command #{command} of Menu 0"
end

unless defined?(TestHost)
  case ARGV[0]
  when '--write-menu'
    File.open(ARGV[1], 'w') do |file|
      file.puts 'Menu &0'
      COMMANDS.times do |c|
        accelerator = ARGV[2] == 'accel' ? "\\tCtrl+Shift+F#{1 + c % 12}" : ''
        file.puts "  &#{command_label(c)}#{accelerator}"
      end
    end
  when '--ratio'
    accel, plain = ARGV[1, 2].map { |path| Float(File.read(path)) }
    puts format('first TWGetMenuID, %d commands: %.1f ms with accelerator texts, %.1f ms without',
                COMMANDS, accel, plain)
    puts format("RATIO\tfirst lookup, %d commands with accelerator texts / without\t%.2f\t<= 1.2",
                COMMANDS, accel / plain)
  else
    abort 'usage: first_lookup_bench.rb --write-menu FILE accel|plain | --ratio ACCEL PLAIN'
  end
  exit
end

require 'TapWire'
object = TapWire.new
start = Process.clock_gettime(Process::CLOCK_MONOTONIC)
id = object.TWGetMenuID("Menu 0/#{command_label(COMMANDS - 1)}")
ms = (Process.clock_gettime(Process::CLOCK_MONOTONIC) - start) * 1000
abort 'the last command was not found' unless id.positive?
object.TWRemoveObject(object)
File.write(ARGV[0], ms.to_s)
