# Shared by the extension core's integration tests: a TapWire subclass that records every
# callback it receives and answers with a block, and a test base that leaves the object list,
# the host's log and the stand-in's journal empty for the next test.
require 'minitest/autorun'
require 'stringio'
require 'TapWire'

module VK
  F1 = 0x70
  SHIFT = 0x10
  CONTROL = 0x11
  MENU = 0x12
  ESCAPE = 0x1B
  DOWN = 0x28
  A = 0x41
  B = 0x42
  C = 0x43
  E = 0x45
  Y = 0x59
end

WM_HELP = 0x53
WM_KEYDOWN = 0x100
WM_KEYUP = 0x101
WM_SYSKEYDOWN = 0x104
WM_LBUTTONDOWN = 0x201
WM_LBUTTONUP = 0x202
WM_LBUTTONDBLCLK = 0x203
WM_COMMAND = 0x111

class Recorder < TapWire
  CALLBACKS = %i[OnKeyDown OnKeyUp OnLButtonDown OnLButtonUp OnRButtonDown OnRButtonUp
                 OnMButtonDown OnMButtonUp OnMenuSelected OnTWTimerEvent].freeze

  attr_reader :calls, :registrations

  # The block answers each callback (name, *args); without one every callback returns false.
  # Each run of initialize registers the object once more.
  def initialize(log = nil, &answer)
    super()
    @registrations = (@registrations || 0) + 1
    @log = log
    @answer = answer || proc { false }
    @calls = []
  end

  CALLBACKS.each do |name|
    define_method(name) do |*args|
      @calls << [name, *args]
      @log << [self, name, *args] if @log
      @answer.call(name, *args)
    end
  end

  def calls_of(name)
    @calls.select { |call| call.first == name }.map { |call| call.drop(1) }
  end
end

class CoreTest < Minitest::Test
  def setup
    @objects = []
    TestHost.activate_host
    TestHost.pump
    TestHost.clear_log
    TestHost.clear_journal
  end

  def teardown
    @objects.each do |object|
      object.TWTimerStop
      count = object.is_a?(Recorder) ? object.registrations : 1
      count.times { object.TWRemoveObject(object) }
    end
    TestHost.pump
  end

  # Objects made through here are removed from the object list after the test.
  def track(object)
    @objects << object
    object
  end

  def recorder(log = nil, &answer)
    track(Recorder.new(log, &answer))
  end

  # Holds the keys down, in order, while the block runs, and releases them in reverse order.
  def holding(*vks)
    vks.each { |vk| TestHost.key_down(vk) }
    yield
  ensure
    vks.reverse_each { |vk| TestHost.key_up(vk) }
  end

  # What the extension wrote to $stderr while the block ran.
  def stderr_of
    saved = $stderr
    $stderr = StringIO.new
    yield
    $stderr.string
  ensure
    $stderr = saved
  end

  def keys_seen(message)
    TestHost.keys_seen.select { |m, _| m == message }.map { |_, vk| vk }
  end
end
