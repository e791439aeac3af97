# The key texts the keyboard-commands extension understands, against the keys a person presses
# in the host: every name of the dialog's key name table, sequences of them and modified texts.
#
# ARGV: the assembled plugins folder, the key_name_table program.
require 'minitest/autorun'
require 'TapWire'

PLUGINS_DIR, KEY_NAME_TABLE = ARGV.shift(2)
require File.join(PLUGINS_DIR, 'tapwire_keyboard_commands', 'keyboard_commands')

class KeyTextsTest < Minitest::Test
  include TestHost # the virtual keys

  VK_CLEAR = 0x0C
  VK_SEPARATOR = 0x6C
  VK_OEM_NEC_EQUAL = 0x92

  # The key of the numeric keypad a person presses for each name the dialog gives it, as Windows
  # reports it: with Num Lock on for the digits, off for the navigation keys ('begin' is 5).
  KEYPAD = {
    'space' => VK_SPACE, 'tab' => VK_TAB, 'enter' => VK_RETURN, 'f1' => VK_F1, 'f2' => VK_F2,
    'f3' => VK_F3, 'f4' => VK_F4, 'home' => VK_HOME, 'left' => VK_LEFT, 'up' => VK_UP,
    'right' => VK_RIGHT, 'down' => VK_DOWN, 'pageup' => VK_PRIOR, 'pagedown' => VK_NEXT,
    'end' => VK_END, 'begin' => VK_CLEAR, 'insert' => VK_INSERT, 'delete' => VK_DELETE,
    '=' => VK_OEM_NEC_EQUAL, '*' => VK_MULTIPLY, '+' => VK_ADD, 'separator' => VK_SEPARATOR,
    '-' => VK_SUBTRACT, '.' => VK_DECIMAL, '/' => VK_DIVIDE
  }.merge((0..9).map { |digit| [digit.to_s, VK_NUMPAD0 + digit] }.to_h).freeze

  # Names that the dialog also writes for two keys in a row.
  OTHER_READINGS = {
    'f1 (numpad)' => [['F', VK_NUMPAD1]], 'f2 (numpad)' => [['F', VK_NUMPAD2]],
    'f3 (numpad)' => [['F', VK_NUMPAD3]], 'f4 (numpad)' => [['F', VK_NUMPAD4]],
    'pageup (numpad)' => [['P', 'A', 'G', 'E', VK_UP]],
    'pagedown (numpad)' => [['P', 'A', 'G', 'E', VK_DOWN]]
  }.freeze

  # Key texts of several keys and of modified keys, with every sequence of presses each matches;
  # a press held with modifiers is [key, modifier keys...].
  TEXTS = [
    ['ab', [%w[A B]]],
    ['a5 (numpad)', [['A', VK_NUMPAD5]]],
    ['5 (numpad)5', [[VK_NUMPAD5, '5']]],
    ['enter (numpad)enter (numpad)', [[VK_RETURN, VK_RETURN]]],
    ['Ctrl+E', [[['E', VK_CONTROL]]]],
    ['Shift+F5', [[[VK_F5, VK_SHIFT]]]],
    ['ctrl+shift+s', [[['S', VK_CONTROL, VK_SHIFT]]]],
    ['Alt+Backspace', [[[VK_BACK, VK_MENU]]]],
    ['Ctrl+Page Down', [[[VK_NEXT, VK_CONTROL]]]],
    ['Ctrl+5 (numpad)', [[[VK_NUMPAD5, VK_CONTROL]]]]
  ].freeze

  UNKNOWN = ['', ' ', 'Ctrl+', 'Hyper+E', 'Ctrl+Shift', '5 (numpad', 'a b', 'é', 'F13+A'].freeze

  # Records how often the binding ran.
  class Command
    attr_reader :runs

    def initialize
      @runs = 0
    end

    def run
      @runs += 1
    end
  end

  def setup
    @commands = TapWireKeyboard::Commands.new
    TestHost.activate_host
    TestHost.pump
  end

  def teardown
    @commands.TWRemoveObject(@commands)
  end

  def dialog_names
    `#{KEY_NAME_TABLE}`.lines.map { |line| line.chomp.split("\t", 2).last }.uniq
  end

  def readings_of_name(name)
    key = name.chomp(' (numpad)')
    own = name.end_with?(' (numpad)') ? [[KEYPAD.fetch(key)]] : [[key.upcase]]
    own + OTHER_READINGS.fetch(name, [])
  end

  def press_all(presses)
    presses.each do |key, *modifiers|
      modifiers.each { |modifier| TestHost.key_down(modifier) }
      TestHost.press(key)
      modifiers.reverse_each { |modifier| TestHost.key_up(modifier) }
    end
  end

  # Binds the text alone, presses each reading and checks that it ran the command once and kept
  # the keys from the host.
  def assert_matches(text, readings)
    assert_equal readings.size, TapWireKeyboard::KeyTexts.sequences(text).size, "readings of #{text.inspect}"
    readings.each do |presses|
      @commands.clear_bindings
      command = Command.new
      assert @commands.RegisterCommand(text, command, :run), text
      TestHost.clear_log
      press_all(presses)
      assert_equal 1, command.runs, "#{text.inspect} by #{presses.inspect}"
      plain = TestHost.keys_seen.reject { |_, vk| [VK_SHIFT, VK_CONTROL, VK_MENU].include?(vk) }
      assert_empty plain, "#{text.inspect} by #{presses.inspect}: the host saw keys"
    end
  end

  def test_every_name_of_the_dialogs_key_name_table_matches_its_key
    names = dialog_names
    assert_operator names.size, :>, 60, 'the table of key names is read'
    names.each { |name| assert_matches(name, readings_of_name(name)) }
  end

  def test_sequences_and_modified_texts_match_their_presses
    TEXTS.each { |text, readings| assert_matches(text, readings) }
  end

  # A plain name is the key without modifiers: with Ctrl held it is the host's shortcut.
  def test_a_plain_name_does_not_match_the_key_with_a_modifier
    command = Command.new
    @commands.RegisterCommand('a', command, :run)
    TestHost.clear_log
    press_all([['A', VK_CONTROL]])
    assert_equal 0, command.runs
    assert_equal [TestHost.command_id('Edit/Select All')], TestHost.commands_run
  end

  def test_an_unknown_text_is_refused_with_a_warning_naming_it
    UNKNOWN.each do |text|
      warned = capture_io { refute @commands.RegisterCommand(text, Command.new, :run), text.inspect }.last
      assert_equal "TapWire keyboard commands: unknown key text '#{text}' in RegisterCommand; " \
                   "that binding is left out\n", warned
    end
    assert_empty @commands.bindings
  end
end
