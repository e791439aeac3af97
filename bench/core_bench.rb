# Cost of a key event through the whole path (keyboard hook, SendMessageA to the hidden frame,
# toolkit key event, dispatch into Ruby) with 0, 1 and 10 registered objects, beside the same
# respond_to? and call made from Ruby itself in this run. With the argument "host-only" it
# measures the test host alone, without the extension, for the share of the host itself.
# Each figure is the best of a few runs, which keeps out most of what else the machine does.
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

if ARGV.first == 'host-only'
  puts format('key events through the host without the extension: %.3f us/event', presses)
  exit
end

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

puts format('key events through the host: %d presses (%d events) each', PRESSES, 2 * PRESSES)
puts format('  %-28s %10s %10s', '', 'us/event', 'us/object')
host.each do |n, us|
  per_object = n.zero? ? '' : format('%.3f', (us - host[0]) / n)
  puts format('  %-28s %10.3f %10s', "#{n} object(s), whole path", us, per_object)
end
puts format('  %-28s %10.3f', 'extension, per object (1->10)', (host[10] - host[1]) / 9)
ruby.each do |n, us|
  puts format('  %-28s %10.3f %10.3f', "#{n} object(s), from Ruby", us, us / n)
end
