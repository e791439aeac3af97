# The keyboard-commands extension as a user meets it: installed in a plugins folder, opened from
# Plugins > Keyboard Commands…, bindings made in the dialog with real X input and then typed
# into the host's view; and how it loads the user command file and matches sequences.
#
# ARGV: the folder for artifacts, the window_screenshot program, the assembled plugins folder.
require_relative 'keyboard_helper'
require 'stringio'

PLUGINS_DIR = ARGV.shift
MENU_PATH = "Plugins/Keyboard Commands\u2026".freeze

INSTALLED = install_extension(PLUGINS_DIR, 'plugins-keyboard-commands')
# The folder of the TapWire.so built for this Ruby.
LIBRARY_DIR = File.join(INSTALLED, 'tapwire_keyboard_commands', RUBY_VERSION[/\d+\.\d+/])
USER_COMMAND_FILE = File.join(LIBRARY_DIR, 'TapWire', 'UserKBCommands.rb')
EXAMPLE_BINDINGS = File.expand_path('../../examples/bindings/UserKBCommands.rb', __dir__)

class KeyboardCommandsTest < DialogTest
  include TestHost # the virtual keys

  # From the root of the dialog's tree, entries of the test host's Edit menu. The tests run no
  # undoable command: the host would rename its Undo entry, and the mirror keeps the old one.
  SELECT_COPY = [*TO_TREE_ROOT, *%w[Down Down Right Down Down Down Down]].freeze
  SELECT_ALL = [*SELECT_COPY, *%w[Down] * 4].freeze

  def setup
    super
    @commands = TapWireKeyboard.instance
    @commands.clear_bindings
    @commands.timeout = TapWireKeyboard::Commands::DEFAULT_TIMEOUT
  end

  def bind(key_text, path)
    assert @commands.RegisterCommand(key_text, MenuCommand.new(@commands, path), :run), key_text
  end

  def keys_pressed
    TestHost.keys_seen.select { |message, vk| message == WM_KEYDOWN && ![VK_SHIFT, VK_CONTROL].include?(vk) }
                      .map { |_, vk| vk }
  end

  # What the host saw of the keys typed: their text at the view, and the commands run.
  def host_outcome
    [TestHost.text_typed, TestHost.command_paths]
  end

  def open_from_the_menu(*steps)
    run_dialog(*steps) { TestHost.choose_menu(MENU_PATH) }
  end

  def capture_stderr
    verbose = $VERBOSE
    $VERBOSE = true
    captured = StringIO.new
    $stderr = captured
    yield
    captured.string
  ensure
    $stderr = STDERR
    $VERBOSE = verbose
  end

  def test_a_sequence_bound_in_the_dialog_runs_its_command_once_and_breaking_off_gives_the_keys_back
    open_from_the_menu(-> { keys(*SELECT_COPY, 'Tab', 'c', 'e', 'Return') }, -> { keys('Tab', 'space') })
    assert_equal File.binread(EXAMPLE_BINDINGS), File.binread(USER_COMMAND_FILE),
                 'the example session loads the file the dialog writes for this binding'
    assert_equal [['ce', :Menu_Edit_Copy]], @commands.bindings, 'Apply loads the new bindings at once'
    TestHost.clear_log
    TestHost.type('ce')
    TestHost.pump(0.2)
    assert_equal ['', ['Edit/Copy']], host_outcome
    assert_empty TestHost.keys_seen, 'the host saw a key of the sequence'
    TestHost.clear_log
    TestHost.type('cx')
    TestHost.pump(0.2)
    assert_equal ['cx', []], host_outcome
    assert_equal %w[C X].map(&:ord), keys_pressed
  end

  # The second Apply binds 'c' beside 'ce': the file is loaded again into exactly its bindings,
  # the user is told why 'c' now waits, and c alone runs its command once the time is up.
  def test_a_second_apply_reloads_exactly_the_new_bindings_and_a_prefix_waits_for_the_timeout
    write_user_command_file(USER_COMMAND_FILE, [['Edit/Copy', 'ce']])
    @commands.load_bindings
    warnings = capture_stderr do
      open_from_the_menu(-> { keys(*SELECT_ALL, 'Tab', 'c', 'Return') }, -> { keys('Tab', 'space') })
    end
    assert_equal '', warnings
    assert_equal [['ce', :Menu_Edit_Copy], ['c', :Menu_Edit_Select_All]], @commands.bindings
    assert_equal [['SketchUp', "'c' begins 'ce', so it runs only after a pause"]], TestHost.message_boxes
    TestHost.clear_log
    TestHost.type('c')
    TestHost.pump(0.6)
    assert_equal ['', []], host_outcome, 'c ran before the time was up'
    TestHost.pump(0.8)
    assert_equal ['', ['Edit/Select All']], host_outcome
  end

  # Two labels whose method names are alike once their accents are gone, in a menu of their own
  # at the end of the bar (End reaches it in the tree), each bound in a dialog of its own: each
  # key runs its own command.
  def test_paths_alike_but_for_their_accents_each_run_their_own_command
    TestHost.add_submenu('', 'Zeta')
    labels = ["Caf\u00e9", "Caf\u00e8"]
    labels.each { |label| TestHost.add_menu_item('Zeta', label) }
    [%w[q Down], %w[w Down Down]].each do |key, *downs|
      open_from_the_menu(-> { keys(*TO_TREE_ROOT, 'End', 'Right', *downs, 'Tab', key, 'Return') },
                         -> { keys('Tab', 'space') })
    end
    assert_equal [['q', :Menu_Zeta_Caf_], ['w', :Menu_Zeta_Caf__2]], @commands.bindings
    TestHost.clear_log
    TestHost.type('wq')
    assert_equal ['', labels.reverse.map { |label| "Zeta/#{label}" }], host_outcome
  ensure
    TestHost.remove_menu_item('Zeta')
  end

  # The dialog gives 0 for Cancel and for an Apply that saves no shortcut at all; only the
  # second changes the file. [what the dialog does, the bindings afterwards]
  DIALOG_RESULTS = [
    [:cancel, [['ce', :Edit_Copy]]],
    [:apply_without_shortcuts, []],
  ].freeze

  def test_an_apply_that_removed_every_binding_leaves_none
    DIALOG_RESULTS.each do |outcome, bindings|
      write_user_command_file(USER_COMMAND_FILE, [['Edit/Copy', 'ce']])
      @commands.load_bindings
      @commands.define_singleton_method(:TWCmdKeyConfig) do
        write_user_command_file(USER_COMMAND_FILE, []) if outcome == :apply_without_shortcuts
        0
      end
      assert_equal 0, @commands.configure
      assert_equal bindings, @commands.bindings, outcome
    end
  ensure
    @commands.singleton_class.send(:remove_method, :TWCmdKeyConfig)
  end

  def test_a_file_with_an_unknown_key_text_loads_its_other_bindings_and_warns_once
    write_user_command_file(USER_COMMAND_FILE, [['Edit/Copy', 'ce'], ['Edit/Select All', 'zz+q'], ['File/Save', 's']])
    warnings = capture_stderr { assert @commands.load_bindings }
    assert_equal "TapWire keyboard commands: unknown key text 'zz+q' in #{USER_COMMAND_FILE}; " \
                 "that binding is left out\n", warnings
    assert_equal [['ce', :Edit_Copy], ['s', :File_Save]], @commands.bindings
  end

  class PrivateCommand
    private def run = true
  end

  class ForwardingCommand
    def method_missing(name, *) = name == :run ? true : super
    def respond_to_missing?(name, include_private) = name == :run || super
  end

  # [receiver, method name, whether the binding is made]: the command is called as run calls
  # it, private methods included.
  RECEIVERS = [
    [Object.new, :run, false],
    [MenuCommand.new(nil, 'Edit/Copy'), :missing, false],
    [MenuCommand.new(nil, 'Edit/Copy'), 'run', true],
    [MenuCommand.new(nil, 'Edit/Copy'), nil, false],
    [PrivateCommand.new, :run, true],
    [ForwardingCommand.new, :run, true],
    [ForwardingCommand.new, :other, false],
    [BasicObject.new, :run, false],
    [proc { (object = BasicObject.new).instance_eval { def run = true }; object }.call, :run, true],
  ].freeze

  def test_a_receiver_that_does_not_answer_the_method_is_refused_with_a_warning
    RECEIVERS.each do |receiver, method_name, made|
      @commands.clear_bindings
      warnings = capture_stderr { assert_equal made, @commands.RegisterCommand('q', receiver, method_name), method_name }
      assert_equal made ? [['q', method_name.to_sym]] : [], @commands.bindings
      next if made
      assert_equal "TapWire keyboard commands: the receiver of 'q' in RegisterCommand does not answer " \
                   "#{method_name.inspect}; that binding is left out\n", warnings
      TestHost.clear_log
      TestHost.type('q')
      assert_equal ['q', []], host_outcome, 'a refused binding leaves its key to the host'
    end
  end

  # A hand-edited file may name a method it does not define.
  def test_a_file_binding_to_a_method_it_does_not_define_loads_the_others_and_names_the_file
    write_user_command_file(USER_COMMAND_FILE, [['Edit/Copy', 'ce'], ['File/Save', 's']])
    File.binwrite(USER_COMMAND_FILE, File.binread(USER_COMMAND_FILE).gsub(':File_Save)', ':File_Saved)'))
    warnings = capture_stderr { assert @commands.load_bindings }
    assert_equal "TapWire keyboard commands: the receiver of 's' in #{USER_COMMAND_FILE} does not answer " \
                 ":File_Saved; that binding is left out\n", warnings
    assert_equal [['ce', :Edit_Copy]], @commands.bindings
  end

  # Loading leaves nothing of the file behind: no constant, and nothing twice when loaded again;
  # what a plugin registered stays.
  def test_loading_again_defines_nothing_outside_and_replaces_every_binding
    bind('Ctrl+E', 'Edit/Copy')
    write_user_command_file(USER_COMMAND_FILE, [['Edit/Copy', 'ce'], ['Edit/Copy', 'q']])
    warnings = capture_stderr { 2.times { assert @commands.load_bindings } }
    assert_equal '', warnings
    refute Object.const_defined?(:UserKbCommandDefinitions)
    assert_equal [['Ctrl+E', :run], ['ce', :Edit_Copy], ['q', :Edit_Copy]], @commands.bindings
    write_user_command_file(USER_COMMAND_FILE, [['File/Save', 's'], ['Edit/Copy', 'q']])
    assert_equal '', capture_stderr { assert @commands.load_bindings }
    assert_equal [['Ctrl+E', :run], ['s', :File_Save], ['q', :Edit_Copy]], @commands.bindings
    FileUtils.rm_f(USER_COMMAND_FILE)
    refute @commands.load_bindings, 'a missing file is nothing to load'
    assert_equal [['Ctrl+E', :run], ['s', :File_Save], ['q', :Edit_Copy]], @commands.bindings
  end

  # An older file of 8-bit text is read in the host's code page, as TapWire.so reads it. (The
  # label changed is far from the Edit menu, where the dialog tests choose their entries: the
  # mirror keeps the old label too.)
  def test_a_file_in_the_hosts_code_page_runs_its_commands_by_their_labels
    TestHost.set_menu_label('Window/Model Info', "&Model \u00cfnfo")
    FileUtils.mkdir_p(File.dirname(USER_COMMAND_FILE))
    File.binwrite(USER_COMMAND_FILE, user_command_file([["Window/Model \u00cfnfo", 'ce']]).encode('Windows-1252'))
    assert @commands.load_bindings
    TestHost.clear_log
    TestHost.type('ce')
    assert_equal ['', ["Window/Model \u00cfnfo"]], host_outcome
  ensure
    TestHost.set_menu_label("Window/Model \u00cfnfo", '&Model Info')
  end

  # [bindings, what is typed (a press held with modifiers is [key, modifier]), text at the view,
  # commands run]
  SEQUENCES = [
    [%w[ce], 'cc', 'cc', []],
    [%w[ce x], 'cx', 'c', ['Edit/Select None']],
    [%w[c ce], 'cx', 'x', ['Edit/Select All']],
    [%w[c cab], 'cax', 'ax', ['Edit/Select All']],
    [%w[ce], 'c', 'c', []],
    [%w[ce], ['c', ['X', VK_SHIFT]], 'cX', []],
    [%w[ce], ['c', ['A', VK_CONTROL]], 'c', ['Edit/Select All']],
    [%w[ce], ['c', [VK_OEM_1], [VK_OEM_1, VK_SHIFT], [VK_RETURN]], "c;:\r", []],
  ].freeze
  PATHS = { 'ce' => 'Edit/Copy', 'x' => 'Edit/Select None', 'c' => 'Edit/Select All', 'cab' => 'File/Save' }.freeze

  def type_presses(presses)
    presses.each do |key, modifier|
      TestHost.key_down(modifier) if modifier
      TestHost.press(key.is_a?(String) ? key.upcase : key)
      TestHost.key_up(modifier) if modifier
    end
  end

  def test_a_sequence_that_breaks_off_runs_what_it_completed_and_gives_back_the_rest_in_order
    @commands.timeout = 0.2
    SEQUENCES.each do |bindings, typed, text, commands|
      @commands.clear_bindings
      bindings.each { |key_text| bind(key_text, PATHS.fetch(key_text)) }
      TestHost.clear_log
      type_presses(typed.is_a?(String) ? typed.chars : typed)
      TestHost.pump(0.5)
      assert_equal [text, commands], host_outcome, "#{bindings.inspect} typing #{typed.inspect}"
    end
  end

  # The error reaches the user's console; the keys of the binding are still the binding's.
  def test_a_raising_command_is_reported_with_its_binding_and_the_keys_stay_taken
    failing = Object.new
    def failing.run
      raise ArgumentError, 'no such thing'
    end
    @commands.RegisterCommand('q', failing, :run)
    TestHost.clear_log
    errors = capture_stderr { TestHost.type('q') }
    assert_match(/the command of 'q' \(run\) raised ArgumentError: no such thing\n\t.*keyboard_commands_test\.rb:\d+/,
                 errors)
    assert_equal ['', []], host_outcome
  end

  def test_conflicts_name_prefixes_and_the_hosts_own_shortcuts
    TestHost.add_menu_item('Tools', "&Line\tL")
    bind('c', 'Edit/Select All')
    bind('ce', 'Edit/Copy')
    bind('lq', 'File/Save')
    bind('Ctrl+C', 'Edit/Copy')
    assert_equal [['c', :prefix, 'ce'], ['lq', :shortcut, ['Tools/Line', 'L']],
                  ['Ctrl+C', :shortcut, ['Edit/Copy', 'Ctrl+C']]],
                 @commands.conflicts.map(&:to_a)
  ensure
    TestHost.remove_menu_item('Tools/Line')
  end

  def test_the_extension_starts_once_and_its_menu_item_opens_the_dialog_on_the_mirror
    load File.join(INSTALLED, 'tapwire_keyboard_commands.rb')
    assert_equal 1, TestHost.menu_texts('Plugins').count("Keyboard Commands\u2026")
    assert_equal File.join(LIBRARY_DIR, 'TapWire.so'), $LOADED_FEATURES.grep(/TapWire\.so\z/).last
    assert_equal 1, Sketchup.extensions.count { |extension| extension.name == 'TapWire Keyboard Commands' }
    seen = nil
    open_from_the_menu(-> { seen = dialog_window }, -> { keys('Escape') })
    refute_nil seen
    assert_empty @commands.bindings, 'Cancel loads nothing'
  end
end
