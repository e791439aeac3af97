# The keyboard-commands extension while a key sequence is half typed: the host's status bar
# names the keys typed and what each next key runs, and says nothing more once the sequence
# has run, broken off or timed out; and plugins removing their own bindings.
#
# ARGV: the folder for artifacts, the window_screenshot program, the assembled plugins folder.
require_relative 'keyboard_helper'

PLUGINS_DIR = ARGV.shift

install_extension(PLUGINS_DIR, 'plugins-pending-keys')

class PendingKeysTest < Minitest::Test
  include TestHost # the virtual keys

  def setup
    TestHost.activate_host
    @commands = TapWireKeyboard.instance
    @commands.clear_bindings
    @commands.timeout = 0.3
    @commands.status_width = TapWireKeyboard::Commands::DEFAULT_STATUS_WIDTH
    Sketchup.status_text = ''
    TestHost.clear_log
  end

  def teardown
    FileUtils.rm_f(TapWireKeyboard.user_command_file)
  end

  # Bindings of a user command file ([menu path, key text]), whose commands are named by their
  # menu paths.
  def load_file(bindings)
    write_user_command_file(TapWireKeyboard.user_command_file, bindings)
    assert @commands.load_bindings
  end

  # The Windows test host shows its status bar (under Wine); the stand-in's windows show nowhere.
  def keep_screenshot(name)
    return unless Gem.win_platform?
    FileUtils.mkdir_p(ARTIFACTS_DIR)
    TestHost.pump(0.3)
    system(SCREENSHOT_TOOL, 'Untitled - SketchUp', File.join(ARTIFACTS_DIR, name)) or raise 'no screenshot of the host'
  end

  def host_outcome
    [TestHost.text_typed, TestHost.command_paths]
  end

  # [file bindings, plugin key texts (bound to Tools/Select's method run), keys typed, status];
  # the file's binding wins over a plugin's of the same key text.
  STATUS = [
    [[['Edit/Copy', 'ce'], ['Edit/Cut', 'cx']], [], 'c', "c\u2026 e Edit/Copy \u00b7 x Edit/Cut"],
    [[['Edit/Cut', 'cx'], ['Edit/Copy', 'ce']], [], 'c', "c\u2026 e Edit/Copy \u00b7 x Edit/Cut"],
    [[['File/Save', 'cab'], ['Edit/Copy', 'ce']], [], 'c', "c\u2026 ab File/Save \u00b7 e Edit/Copy"],
    [[['File/Save', 'cab'], ['Edit/Copy', 'ce']], [], 'ca', "ca\u2026 b File/Save"],
    [[['Edit/Select All', 'c'], ['Edit/Copy', 'ce']], [], 'c', "c\u2026 e Edit/Copy \u00b7 (pause) Edit/Select All"],
    [[['Edit/Copy', 'c5 (numpad)']], [], 'c', "c\u2026 5 (numpad) Edit/Copy"],
    [[['Edit/Copy', 'ce']], %w[cq ce], 'c', "c\u2026 e Edit/Copy \u00b7 q run"],
    # A plugin's 'CE' is the file's 'ce' in other letters: the one registered first runs.
    [[['Edit/Copy', 'ce']], %w[CE], 'c', "c\u2026 e run"],
  ].freeze

  def test_a_typed_prefix_names_each_key_that_may_follow_with_what_it_runs
    STATUS.each do |file, plugin, typed, status|
      @commands.clear_bindings
      load_file(file)
      plugin.each { |key_text| @commands.RegisterCommand(key_text, MenuCommand.new(@commands, 'Tools/Select'), :run) }
      TestHost.type(typed)
      assert_equal status, TestHost.status_text, "#{file.inspect} #{plugin.inspect} typing #{typed}"
      TestHost.pump(0.5)
      assert_equal '', TestHost.status_text, 'the timeout clears the text'
    end
  end

  def test_a_text_longer_than_the_status_bar_is_cut_there
    @commands.timeout = 5   # the screenshot waits for the host to paint; Escape breaks off
    load_file([['Edit/Copy', 'ce'], ['Edit/Cut', 'cx'], ['Edit/Select All', 'ca']])
    full = "c\u2026 a Edit/Select All \u00b7 e Edit/Copy \u00b7 x Edit/Cut"
    [[full.size, full], [full.size - 1, full[0, full.size - 2] + "\u2026"], [12, "c\u2026 a Edit/S\u2026"]].each do |width, text|
      @commands.status_width = width
      TestHost.type('c')
      assert_equal text, TestHost.status_text, width
      keep_screenshot("pending_keys_status_#{width}.png")
      TestHost.press(VK_ESCAPE)
    end
  end

  # [what ends the sequence begun with c, text at the view, commands run]
  ENDINGS = [
    ['the key that completes it', -> { TestHost.type('e') }, '', ['Edit/Copy']],
    ['a key that breaks it off', -> { TestHost.type('q') }, 'cq', []],
    ['the timeout', -> { TestHost.pump(0.5) }, 'c', []],
    ['a binding registered meanwhile', -> { @commands.RegisterCommand('z', MenuCommand.new(@commands, 'Tools/Select'), :run) }, '', []],
  ].freeze

  def test_the_text_is_cleared_when_the_sequence_runs_breaks_off_or_times_out
    load_file([['Edit/Copy', 'ce']])
    ENDINGS.each do |ending, action, text, commands|
      TestHost.clear_log
      TestHost.type('c')
      refute_equal '', TestHost.status_text, ending
      instance_exec(&action)
      TestHost.pump(0.1)
      assert_equal '', TestHost.status_text, ending
      assert_equal [text, commands], host_outcome, ending
    end
  end

  # Only a pending sequence owns the status bar: keys that begin none leave the host's text.
  def test_keys_that_begin_no_sequence_leave_the_hosts_status_text
    load_file([['Edit/Copy', 'ce']])
    Sketchup.status_text = "Select objects. Shift to extend select, \u00e9"
    TestHost.type('qe')
    TestHost.pump(0.5)
    assert_equal "Select objects. Shift to extend select, \u00e9", TestHost.status_text
  end

  def test_unregister_removes_exactly_the_plugins_binding_and_a_file_binding_stays
    load_file([['Edit/Copy', 'ce']])
    select = MenuCommand.new(@commands, 'Tools/Select')
    %w[q Ctrl+E ce].each { |key_text| assert @commands.RegisterCommand(key_text, select, :run), key_text }
    assert @commands.unregister('q')
    assert_equal [['Ctrl+E', :run], ['ce', :Edit_Copy]], @commands.bindings
    refute @commands.unregister('q'), 'a second time finds none'
    assert @commands.unregister('ce'), "the plugin's own 'ce', which the file's overrode"
    refute @commands.unregister('ce'), "the file's binding is no plugin's"
    assert_equal [['Ctrl+E', :run], ['ce', :Edit_Copy]], @commands.bindings
    TestHost.clear_log
    TestHost.type('qce')
    assert_equal ['q', ['Edit/Copy']], host_outcome
    @commands.load_bindings
    assert_equal [['Ctrl+E', :run], ['ce', :Edit_Copy]], @commands.bindings, 'loading the file brings back no plugin binding'
  end
end
