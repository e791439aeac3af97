# Cost of a key event through the whole path (keyboard hook, SendMessageA to the hidden frame,
# toolkit key event, dispatch into Ruby) with 0, 1 and 10 registered objects, against the test
# host alone and against the same respond_to? and call made from Ruby itself. Everything is
# measured in this one process: the host alone first, before the extension is loaded (it cannot
# be unloaded), then with it. Each figure is the best of a few runs, which keeps out most of what
# else the machine does.
PRESSES = Integer(ENV.fetch('TAPWIRE_BENCH_PRESSES', '4000'))
RUNS = 5
VK_B = 0x42

def seconds
  Array.new(RUNS) do
    start = Process.clock_gettime(Process::CLOCK_MONOTONIC)
    yield
    Process.clock_gettime(Process::CLOCK_MONOTONIC) - start
  end.min
end

# Microseconds per key event; a press is two events, down and up.
def presses
  200.times { TestHost.press(VK_B) }
  elapsed = seconds do
    TestHost.clear_log
    PRESSES.times { TestHost.press(VK_B) }
  end
  elapsed * 1e6 / (2 * PRESSES)
end

host_alone = presses

require 'TapWire'

class Listener < TapWire
  def OnKeyDown(_code, _repeat, _modifiers)
    false
  end

  def OnKeyUp(_code, _repeat, _modifiers)
    false
  end
end

def through_host(objects)
  listeners = Array.new(objects) { Listener.new }
  us = presses
  listeners.each { |listener| listener.TWRemoveObject(listener) }
  us
end

def from_ruby(objects)
  listeners = Array.new(objects) { Listener.allocate }
  calls = PRESSES * 20
  elapsed = seconds do
    calls.times do
      listeners.each { |l| l.OnKeyDown(VK_B, 1, 0) if l.respond_to?(:OnKeyDown) }
    end
  end
  elapsed * 1e6 / calls
end

host = [0, 1, 10].to_h { |n| [n, through_host(n)] }
ruby = [1, 10].to_h { |n| [n, from_ruby(n)] }
per_object = (host[10] - host[1]) / 9

puts format('key events through the host: %d presses (%d events) each', PRESSES, 2 * PRESSES)
puts format('  %-28s %10s %10s', '', 'us/event', 'us/object')
puts format('  %-28s %10.3f', 'host alone, no extension', host_alone)
host.each do |n, us|
  object_share = n.zero? ? '' : format('%.3f', (us - host[0]) / n)
  puts format('  %-28s %10.3f %10s', "#{n} object(s), whole path", us, object_share)
end
puts format('  %-28s %10.3f', 'extension, per object (1->10)', per_object)
ruby.each do |n, us|
  puts format('  %-28s %10.3f %10.3f', "#{n} object(s), from Ruby", us, us / n)
end

# The same figures as "RATIO<TAB>what<TAB>ratio<TAB>goal", for the table of all benchmarks.
[
  ['core: key event, extension with 0 objects / host alone', host[0] / host_alone],
  ['core: key event, extension with 1 object / host alone', host[1] / host_alone],
  ['core: key event, extension with 10 objects / host alone', host[10] / host_alone],
  ['core: extension per object / respond_to? and call from Ruby', per_object / (ruby[10] / 10)]
].each { |what, ratio| puts format("RATIO\t%s\t%.3f\t-", what, ratio) }
