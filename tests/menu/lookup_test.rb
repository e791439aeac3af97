# Menu paths resolved against the mirror of the host's menu bar, which every lookup brings up to
# date with the host's menus as they are then.
require_relative 'menu_helper'

class MenuLookupTest < MenuTest
  def test_paths_name_labels_without_mnemonic_or_accelerator
    {
      'Edit/Copy' => 4447, 'Edit/&Copy' => 4447, 'Edit/Copy/More' => 4447,
      'Edit/Copy ' => 0, 'edit/copy' => 0, 'Edit//Copy' => 0, 'Edit' => 0, 'Edit/' => 0,
      '' => 0, 'Nowhere/Copy' => 0, 'Edit/Cop' => 0
    }.each { |path, expected| assert_equal expected, id(path), path.inspect }
  end

  # Host text, the label that finds it, and a path element that does not.
  NORMALISED = [
    ['Undo Step', 'Undo', 'Undo Step'],
    ['Redo', 'Redo', 'redo'],
    ['Component (3)', 'Component', 'Component (3)'],
    ['Group (2)', 'Group', 'Group (2)'],
    ['Import/Export', 'Import Export', 'Import'],
    ['Next [Page Down]', 'Next', 'Next [Page Down]'],
    ['10 Items', 'Items', '10 Items'],
    ['2nd Item', '2nd Item', '2nd'],
    [' Leading', 'Leading', ' Leading'],
  ].freeze

  def test_host_texts_are_normalised_into_mirror_labels
    TestHost.add_submenu('Tools', 'Labels')
    NORMALISED.each { |text, _, _| TestHost.add_menu_item('Tools/Labels', text) }
    NORMALISED.each do |text, label, other|
      refute_equal 0, id("Tools/Labels/#{label}"), "#{text.inspect} is found as #{label.inspect}"
      assert_equal 0, id("Tools/Labels/#{other}"), "#{text.inspect} is not found as #{other.inspect}"
    end
  end

  def test_paths_must_be_strings
    assert_raises(TypeError) { id(3) }
    assert_raises(TypeError) { send_path(nil) }
    assert_empty TestHost.commands_run
  end

  def test_numbered_entries_are_skipped
    assert_equal 0, id('File/1 C:\\Models\\house.skp')
    assert_equal 0, id('File/C:\\Models\\house.skp')
    refute_equal 0, id('File/Exit')
  end

  def test_only_the_bars_submenus_are_mirrored
    TestHost.add_menu_item('', '&Go')
    TestHost.add_submenu('', '&Extras')
    TestHost.add_menu_item('Extras', 'Thing')
    assert_equal 0, id('Go/Thing')
    refute_equal 0, id('Extras/Thing')
    refute_equal 0, id('&Extras/Thing'), 'the title matches with its mnemonic too'
  end

  def test_lookups_follow_the_host_but_keep_what_it_dropped
    paste = id('Edit/Paste')
    refute_equal 0, paste
    assert_equal paste, id('Edit/Paste'), 'a second refresh changes nothing'

    TestHost.remove_menu_item('Edit/Paste')
    assert_equal paste, id('Edit/Paste'), 'an entry the host dropped stays'

    TestHost.set_menu_label('Edit/Copy', "C&lone\tCtrl+C")
    clone = id('Edit/Clone')
    refute_includes [0, 4447], clone
    assert_equal 4447, id('Edit/Copy'), 'the old label stays beside the new one'

    TestHost.add_menu_item('Edit', 'Brand New', 0)
    refute_equal 0, id('Edit/Brand New')
  end
end
