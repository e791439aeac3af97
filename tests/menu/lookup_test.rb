# Menu paths resolved against the mirror of the host's menu bar, which every lookup brings up to
# date with the host's menus as they are then.
require_relative 'menu_helper'

class MenuLookupTest < MenuTest
  # The host has 'U&nhide' in '&Edit' opening a submenu with '&Selected'; identifiers are the
  # weighted sums of the path's bytes ("Edit/Unhide" is 6451, "Edit/Unhide/Selected" 20434).
  def test_paths_name_labels_without_mnemonic_or_accelerator
    {
      'Edit/Copy' => 4447, 'Edit/&Copy' => 4447, 'Edit/Copy/More' => 4447,
      'Edit/Copy ' => 0, 'edit/copy' => 0, 'Edit//Copy' => 0, 'Edit' => 0, 'Edit/' => 0,
      '' => 0, 'Nowhere/Copy' => 0, 'Edit/Cop' => 0, '/Edit/Copy' => 0,
      # A submenu entry has an identifier of its own, and a trailing "/" adds no empty element.
      'Edit/Unhide' => 6451, 'Edit/Unhide/' => 6451, 'Edit/Unhide/Selected' => 20434,
      'Edit/Unhide//Selected' => 0
    }.each { |path, expected| assert_equal expected, id(path), path.inspect }
  end

  # The host's texts are Windows-1252 bytes, each counted as a signed value: "é" is 0xE9, -23,
  # so "Edit/Café" is 3180 - 9 * 23 = 2973 (5277 unsigned, 1761 from the UTF-8 bytes).
  def test_identifiers_count_the_host_code_page_bytes_signed
    TestHost.add_menu_item('Edit', 'Café')
    TestHost.add_menu_item('Edit', '€ Rate')
    assert_equal 2973, id('Edit/Café')
    assert_equal 4539, id('Edit/€ Rate')
  ensure
    TestHost.remove_menu_item('Edit/Café')
    TestHost.remove_menu_item('Edit/€ Rate')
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
  ensure
    texts = TestHost.menu_texts('Edit')
    TestHost.remove_menu_item('Edit/Brand New') if texts.include?('Brand New')
    TestHost.set_menu_label('Edit/Clone', "&Copy\tCtrl+C") if texts.include?("C&lone\tCtrl+C")
    TestHost.add_menu_item('Edit', "&Paste\tCtrl+V", 5) unless texts.include?("&Paste\tCtrl+V")
  end

  # Labels holding "&&" or ending in a "(&X)" mnemonic, and checked or grayed commands, are found
  # again under the same identifiers refresh after refresh, and new entries of their submenus too.
  def test_a_second_refresh_changes_nothing
    TestHost.add_submenu('Tools', 'Fish && Chips')
    TestHost.add_menu_item('Tools/Fish & Chips', 'Cod')
    TestHost.add_submenu('Tools', 'Units(&U)')
    TestHost.add_menu_item('Tools/Units(U)', 'Metric')
    paths = ['Edit/Copy', 'Edit/Redo', 'Edit/Unhide/Selected', 'View/Section Planes',
             'Tools/Fish && Chips/Cod', 'Tools/Units(U)/Metric']
    first = paths.map { |path| id(path) }
    refute_includes first, 0
    assert_equal first, paths.map { |path| id(path) }
    TestHost.add_menu_item('Tools/Fish & Chips', 'Haddock')
    TestHost.add_menu_item('Tools/Units(U)', 'Imperial')
    refute_equal 0, id('Tools/Fish && Chips/Haddock')
    refute_equal 0, id('Tools/Units(U)/Imperial')
    assert_equal first, paths.map { |path| id(path) }
  ensure
    TestHost.remove_menu_item('Tools/Fish & Chips')
    TestHost.remove_menu_item('Tools/Units(U)')
  end

  # A trailing "(&X)", the mnemonic form of localised menus, loses only its "&", in the labels
  # of items and in top-level titles alike ("Edit/Options(O)" is 10355).
  def test_a_trailing_mnemonic_in_parentheses_stays_in_the_label
    options = TestHost.add_menu_item('Edit', 'Options(&O)')
    TestHost.add_submenu('', '&Scenes(&S)')
    play = TestHost.add_menu_item('Scenes(S)', 'P&lay')
    assert_equal 10355, id('Edit/Options(O)')
    assert_equal 0, id('Edit/Options')
    refute_equal 0, id('Scenes(S)/Play')
    assert_equal id('Scenes(S)/Play'), id('&Scenes(&S)/Play'), 'the title matches with its mnemonics too'
    assert_equal 0, id('Scenes/Play')
    assert_paths_run(['Edit/Options(O)', 'Scenes(S)/Play'], [options, play])
  ensure
    TestHost.remove_menu_item('Edit/Options(O)') if options
    TestHost.remove_menu_item('Scenes(S)') if play
  end

  # A "&&" is the host's way to show "&": a path names the label as shown, and the text's own
  # form finds it too; the path the dialog writes for such a command runs it.
  def test_an_escaped_ampersand_is_a_literal_one
    TestHost.add_submenu('', 'File && Stuff')
    open = TestHost.add_menu_item('File & Stuff', '&Open')
    save = TestHost.add_menu_item('Tools', 'Save && Close')
    {
      'Tools/Save & Close' => id('Tools/Save && Close'), 'Tools/Save  Close' => 0,
      'Tools/Save Close' => 0, 'File & Stuff/Open' => id('File && Stuff/Open'),
      'File  Stuff/Open' => 0
    }.each { |path, expected| assert_equal expected, id(path), path.inspect }
    refute_equal 0, id('Tools/Save & Close')
    refute_equal 0, id('File & Stuff/Open')
    assert_paths_run(['Tools/Save & Close', 'File & Stuff/Open'], [save, open])
    # The last element must be the label as shown.
    send_path('Tools/Save && Close')
    assert_equal [save, open], TestHost.commands_run
    refute_empty keys_typed
  ensure
    TestHost.remove_menu_item('Tools/Save & Close') if save
    TestHost.remove_menu_item('File & Stuff') if open
  end
end
