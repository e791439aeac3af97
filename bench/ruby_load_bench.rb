# Ruby's own load of a user command file, as the application's script does at every start,
# with a stub receiver for the bindings it registers: prints the median milliseconds of a few
# loads, each followed by making the definitions object, which registers every binding.
RUNS = 7

# Takes what the file hands over and nothing more.
class StubReceiver
  attr_reader :registered

  def initialize
    @registered = 0
  end

  def RegisterCommand(_key, _receiver, _method)
    @registered += 1
  end

  def TWSendMenuAction(_path); end
end

path = ARGV.fetch(0)
$VERBOSE = nil # the class is opened again by every load
times = Array.new(RUNS) do
  start = Process.clock_gettime(Process::CLOCK_MONOTONIC)
  load path
  UserKbCommandDefinitions.new(StubReceiver.new)
  (Process.clock_gettime(Process::CLOCK_MONOTONIC) - start) * 1000
end
puts times.sort[RUNS / 2]
