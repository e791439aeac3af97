# TWCmdKeyConfig over the test host: the dialog opens over the disabled host window, is driven
# with real key input, and Apply rewrites the user command file that a plugin then loads.
require_relative 'dialog_helper'
require_relative '../stand_in_only'

USER_COMMAND_FILE = require_extension_copy(__FILE__)
TWO_BINDINGS = [['Edit/Copy', 'c'], ['File/Save', 's']].freeze

# A plugin's object: it records what the user command file registers.
class Jockey < TapWire
  attr_reader :registered

  def RegisterCommand(key, receiver, method)
    (@registered ||= []) << [key, method]
    @receiver = receiver
  end
end

class KeyConfigTest < DialogTest
  # From the root of the tree, the test host's Edit menu and its fourth entry. The Return that
  # adds a key typed in the key field comes a step later: typed in the key's own step, under
  # Wine it closed the dialog as Cancel in some runs (after another dialog of the same run, and
  # only in some working folders), and every later dialog of the run then closed at once.
  SELECT_COPY = [*TO_TREE_ROOT, *%w[Down Down Right Down Down Down Down]].freeze

  def view_point(x, y)
    origin = TestHost.view_origin
    [origin[0] + x, origin[1] + y]
  end

  def host_has_focus?
    [TestHost.main_window, TestHost.view_window, TestHost.toolbar_window].include?(TestHost.focus)
  end

  def test_apply_saves_a_key_added_through_real_input
    write_user_command_file(USER_COMMAND_FILE, TWO_BINDINGS)
    seen = {}
    result = run_dialog(
      lambda {
        seen[:enabled] = TestHost.enabled?
        TestHost.clear_log
        TestHost.click(*view_point(30, 30))
      },
      -> { seen[:clicks] = TestHost.buttons_seen },
      -> { keys(*SELECT_COPY, 'Tab', 'q') },
      -> { keys('Return') },
      # The key field is empty again, so Tab passes the disabled Add button by.
      -> { keys('Tab', 'space') }
    )
    assert_equal 3, result
    refute seen[:enabled], 'the host window is disabled while the dialog is open'
    assert_empty seen[:clicks], 'a click on the host reached it while the dialog was open'
    assert TestHost.enabled?
    assert host_has_focus?, "focus #{TestHost.focus}"
    TestHost.clear_log
    TestHost.click(*view_point(130, 130))
    refute_empty TestHost.buttons_seen, 'the host takes clicks again'
    refute dialog_shown?, 'the dialog is still on the screen'
    assert_equal [%w[c Menu_Edit_Copy], %w[q Menu_Edit_Copy], %w[s Menu_File_Save]],
                 registrations_in(File.binread(USER_COMMAND_FILE))
  end

  def test_the_saved_file_registers_its_bindings_with_a_plugin
    write_user_command_file(USER_COMMAND_FILE, TWO_BINDINGS)
    assert_equal 3, run_dialog(-> { keys(*SELECT_COPY, 'Tab', 'q') }, -> { keys('Return') },
                               -> { keys('Tab', 'space') })
    load USER_COMMAND_FILE
    jockey = Jockey.new
    definitions = UserKbCommandDefinitions.new(jockey)
    assert_equal [['c', :Menu_Edit_Copy], ['q', :Menu_Edit_Copy], ['s', :Menu_File_Save]], jockey.registered
    TestHost.clear_log
    definitions.Menu_Edit_Copy
    TestHost.pump
    assert_equal [TestHost.command_id('Edit/Copy')], TestHost.commands_run
  ensure
    jockey&.TWRemoveObject(jockey)
  end

  def test_apply_without_changes_saves_the_bindings_read
    write_user_command_file(USER_COMMAND_FILE, TWO_BINDINGS)
    assert_equal 2, run_dialog(-> { keys(*SELECT_COPY, 'Tab', 'Tab', 'space') })
    assert_equal [%w[c Menu_Edit_Copy], %w[s Menu_File_Save]],
                 registrations_in(File.binread(USER_COMMAND_FILE))
  end

  def test_cancel_leaves_the_file_byte_for_byte
    write_user_command_file(USER_COMMAND_FILE, TWO_BINDINGS)
    before = File.binread(USER_COMMAND_FILE)
    still_open = nil
    result = run_dialog(
      -> { keys(*SELECT_COPY, 'Tab', 'q') },
      -> { keys('Return', 'w') },
      # In the key field Escape only empties the field; the dialog stays open.
      -> { keys('Escape') },
      -> { still_open = dialog_window },
      -> { keys('shift+Tab', 'Escape') }
    )
    assert_equal 0, result
    assert still_open, 'Escape in the key field closed the dialog'
    refute dialog_shown?, 'the dialog is still on the screen'
    assert_equal before, File.binread(USER_COMMAND_FILE)
    assert TestHost.enabled?
    assert host_has_focus?, "focus #{TestHost.focus}"
  end

  # A link to a folder has no bytes to read, and the rename of a write would replace the link.
  def test_a_file_that_cannot_be_read_is_reported_and_kept
    unless_wine('CreateSymbolicLinkW creates the link (learn.microsoft.com/windows/win32/api/' \
                'winbase/nf-winbase-createsymboliclinkw); Wine 8 returns success and makes none') do
      elsewhere = File.join(File.dirname(USER_COMMAND_FILE), 'elsewhere')
      FileUtils.mkdir_p(elsewhere)
      File.symlink(elsewhere, USER_COMMAND_FILE)
      TestHost.clear_journal
      assert_equal(-1, run_dialog(-> { keys(*SELECT_COPY, 'Tab', 'q') }, -> { keys('Return') },
                                  -> { keys('Tab', 'space') }))
      assert_equal [['Warning', "The user command file\n#{USER_COMMAND_FILE}\ncould not be read. " \
                                'It is kept as it is: changes made in this dialog are not saved.']],
                   TestHost.message_boxes
      assert File.symlink?(USER_COMMAND_FILE), 'the link was replaced'
    end
  end

  # What keeps the new file from replacing the old one, around the block: a folder where the
  # new file is first written, and on Windows the old file held open by another program (which
  # there keeps a file from being replaced).
  def block_saving(how, file)
    case how
    when :folder_in_the_way
      blocker = "#{file}.#{Process.pid}.new"
      FileUtils.mkdir_p(File.join(blocker, 'inside'))
      begin
        yield
      ensure
        FileUtils.rm_rf(blocker)
      end
    when :held_open
      File.open(file, 'rb') { yield }
    end
  end

  # Apply reports the failure as the dialog closes (not at the next opening), and the result
  # is -1.
  def test_a_save_that_fails_is_reported_at_once_and_gives_minus_one
    shown = Gem.win_platform? ? USER_COMMAND_FILE.tr('/', '\\') : USER_COMMAND_FILE
    [:folder_in_the_way, *(:held_open if Gem.win_platform?)].each do |how|
      write_user_command_file(USER_COMMAND_FILE, TWO_BINDINGS)
      before = File.binread(USER_COMMAND_FILE)
      TestHost.clear_journal
      result = block_saving(how, USER_COMMAND_FILE) do
        run_dialog(-> { keys(*SELECT_COPY, 'Tab', 'q') }, -> { keys('Return') },
                   -> { keys('Tab', 'space') })
      end
      assert_equal(-1, result, how)
      assert_equal [['Warning', "The user command file\n#{shown}\ncould not be saved. " \
                                'It is kept as it was: changes made in this dialog are not saved.']],
                   TestHost.message_boxes, how
      assert_equal before, File.binread(USER_COMMAND_FILE), how
      assert TestHost.enabled?, how
      TestHost.clear_journal
      assert_equal 0, run_dialog(-> { keys('Escape') })
      assert_empty TestHost.message_boxes, "#{how}: the failure was shown again at the next opening"
    end
  end

  def test_cancel_without_a_file_creates_none
    assert_equal 0, run_dialog(-> { keys('Escape') })
    refute File.exist?(File.dirname(USER_COMMAND_FILE)), 'reading made the file or its folder'
  end

  def test_without_a_file_the_fresh_profile_is_saved_without_bindings
    result = run_dialog(-> { keys(*SELECT_COPY, 'Tab', 'Tab', 'space') })
    assert_equal 0, result
    text = File.binread(USER_COMMAND_FILE)
    assert_empty registrations_in(text)
    assert_equal 14, text.lines.size
    assert text.lines.all? { |line| line.end_with?("\r\n") }
  end

  # The dialog takes 1.3 times the width and 1.1 times the height of its layout's minimum
  # size and is centred on the screen; the flow then makes it 100 pixels narrower, which
  # leaves it slightly left of centre.
  def test_the_dialog_is_sized_from_its_layout_and_pictured
    write_user_command_file(USER_COMMAND_FILE, TWO_BINDINGS)
    sizes = nil
    shot = nil
    asked = nil
    screen = nil
    run_dialog(-> { keys(*SELECT_COPY) },
               -> { asked = request_dialog_sizes(@window) },
               lambda {
                 sizes = asked.call
                 # While the dialog is open, as dialog_shown? says why.
                 screen = xdotool_output('getdisplaygeometry').split.map(&:to_i)
                 shot = save_screenshot(@window, 'key_config_dialog.png')
                 keys('Escape')
               })
    refute_nil sizes[:minimum]
    min_width, min_height = sizes[:minimum]
    centred_width = (min_width * 1.3).to_i
    assert_equal [centred_width - 100, (min_height * 1.1).to_i], sizes[:size],
                 "minimum #{sizes[:minimum].inspect}"
    # A dialog larger than the screen is kept at its top left corner.
    centred = [(screen[0] - centred_width) / 2, (screen[1] - sizes[:size][1]) / 2]
    assert_equal centred.map { |c| [c, 0].max }, sizes[:position]
    puts "dialog #{sizes[:size].join('x')} at #{sizes[:position].join(',')}, " \
         "layout minimum #{sizes[:minimum].join('x')}, screen #{screen.join('x')}"
    assert File.size?(shot), 'no screenshot' if shot
  end
end
