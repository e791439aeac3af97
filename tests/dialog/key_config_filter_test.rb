# The filter above the dialog's command tree, driven with real key input: it finds Edit/Copy for
# Add to bind and saves what walking the tree saves; a filter that matches nothing leaves an
# empty tree and Add disabled for a key typed; Escape empties the filter and, in an empty one,
# closes the dialog as Cancel does.
# Screenshots show that the tree draws one selection, the one Add binds, while the key field
# has the focus.
require_relative 'dialog_helper'
require_relative 'screenshot_pixels'

USER_COMMAND_FILE = require_extension_copy(__FILE__)
TWO_BINDINGS = [['Edit/Copy', 'c'], ['File/Save', 's']].freeze

class KeyConfigFilterTest < DialogTest
  # From the root of the tree, the test host's Edit menu and its fourth entry.
  SELECT_COPY = [*TO_TREE_ROOT, *%w[Down Down Right Down Down Down Down]].freeze
  FIND_COPY = %w[ctrl+f c o p y].freeze
  # The key field is empty again after Add, so Tab passes the disabled Add button by.
  APPLY = %w[Tab space].freeze

  # The selection bands drawn in the left half of the dialog, where the tree is.
  def tree_selections(name)
    shot = save_screenshot(@window, name)
    pixels = ScreenshotPixels.new(shot)
    pixels.selection_bands((pixels.width * 0.02).to_i, (pixels.width * 0.48).to_i)
  end

  def saved_after(*steps)
    FileUtils.rm_rf(File.dirname(USER_COMMAND_FILE))
    [run_dialog(*steps), File.binread(USER_COMMAND_FILE)]
  end

  def test_the_filter_finds_copy_and_saves_what_walking_the_tree_saves
    walked_bands = filtered_bands = nil
    walked = saved_after(-> { keys(*SELECT_COPY, 'Tab', 'q') },
                         -> { walked_bands = tree_selections('key_config_walked.png') },
                         -> { keys('Return') }, -> { keys(*APPLY) })
    filtered = saved_after(-> { keys(*FIND_COPY) }, -> { keys('Down', 'Tab', 'q') },
                           -> { filtered_bands = tree_selections('key_config_filtered.png') },
                           -> { keys('Return') }, -> { keys(*APPLY) })
    assert_equal [[%w[q Menu_Edit_Copy]]] * 2, [walked, filtered].map { |_, text| registrations_in(text) }
    assert_equal walked, filtered, 'the saved files differ'
    assert_equal 1, walked_bands.size, "selections drawn in the tree: #{walked_bands.inspect}"
    assert_equal 1, filtered_bands.size, "selections drawn in the tree: #{filtered_bands.inspect}"
  end

  def test_a_filter_matching_nothing_empties_the_tree_until_escape_brings_it_back
    bands = nil
    result = run_dialog(-> { keys('ctrl+f', 'z', 'z', 'z', 'Down') },
                        -> { bands = tree_selections('key_config_no_match.png') },
                        # The whole tree again, and Down onto its first command.
                        -> { keys('Escape', 'Down', 'Tab', 'w', 'Return') },
                        -> { keys(*APPLY) })
    assert_empty bands, 'the tree shows a selection'
    assert_equal 1, result
    assert_equal [%w[w Menu_File_New]], registrations_in(File.binread(USER_COMMAND_FILE))
  end

  # A disabled button takes no focus: with Add disabled, Tab from the shortcut list reaches
  # Apply, and Apply writes a file; an enabled Add would take the space, bind nothing and leave
  # the dialog open. From the filter, Tab passes the empty tree, the key field and the list.
  def test_a_filter_matching_nothing_disables_add_for_the_key_typed
    bands = nil
    result = run_dialog(-> { keys(*FIND_COPY) }, -> { keys('Down', 'Tab', 'q') },
                        -> { keys('ctrl+f', 'z', 'z', 'z') },
                        -> { bands = tree_selections('key_config_no_match_key.png') },
                        -> { keys('Tab', 'Tab', 'Tab') }, -> { keys(*APPLY) })
    assert_empty bands, 'the tree shows a selection'
    assert_equal 0, result
    assert_empty registrations_in(File.binread(USER_COMMAND_FILE))
  end

  def test_escape_in_an_empty_filter_closes_the_dialog_as_cancel_does
    write_user_command_file(USER_COMMAND_FILE, TWO_BINDINGS)
    before = File.binread(USER_COMMAND_FILE)
    assert_equal 0, run_dialog(-> { keys(*SELECT_COPY, 'Tab', 'q', 'Return') },
                               -> { keys('ctrl+f', 'x', 'Escape', 'Escape') })
    refute dialog_shown?, 'the dialog is still on the screen'
    assert_equal before, File.binread(USER_COMMAND_FILE)
  end
end
