# The part of the application's own Ruby API that an extension uses to add itself to the
# menus and to tell the user something: UI.menu, Sketchup::Menu and UI.messagebox.
require_relative 'helper'

class UiTest < HostTest
  def test_an_added_item_runs_its_block_however_it_is_chosen
    runs = []
    id = UI.menu('Plugins').add_item('Count Runs…') { runs << TestHost.menu_open? }
    assert_equal TestHost.command_id('Plugins/Count Runs…'), id
    assert_equal "Count Runs\u2026", TestHost.menu_texts('Plugins').last
    TestHost.choose_menu('Plugins/Count Runs…')
    TestHost.post_message(TestHost.main_window, WM_COMMAND, id)
    TestHost.pump
    assert_equal [false, false], runs, 'the block runs once per choice, after the menu closed'
    assert_equal ['Plugins/Count Runs…'] * 2, TestHost.command_paths
  end

  def test_separators_submenus_and_the_names_of_the_applications_menus
    plugins = UI.menu('Extensions')
    plugins.add_separator
    sub = plugins.add_submenu('Nested Tools')
    chosen = nil
    sub.add_item('Deep') { chosen = :deep }
    UI.menu('Tools').add_item('Measure Twice') { chosen = :tools }
    assert_equal %w[- Nested\ Tools], TestHost.menu_texts('Plugins').last(2)
    TestHost.choose_menu('Plugins/Nested Tools/Deep')
    assert_equal :deep, chosen
    TestHost.choose_menu('Tools/Measure Twice')
    assert_equal :tools, chosen
    [['Nope', /no application menu named Nope/], ['plugins', /no application menu/]].each do |name, message|
      assert_match message, assert_raises(ArgumentError) { UI.menu(name) }.message
    end
    assert_raises(ArgumentError) { UI.menu('Plugins').add_item('No Block') }
  end

  # The exception of a block is the script's, as that of a TestHost.after block is.
  def test_a_raising_block_fails_the_next_testhost_call
    UI.menu('Plugins').add_item('Fails') { raise 'chosen and failed' }
    error = assert_raises(RuntimeError) do
      TestHost.choose_menu('Plugins/Fails')
      TestHost.pump
    end
    assert_equal 'chosen and failed', error.message
  end

  def test_a_message_box_is_the_hosts_journaled_and_answered_with_its_default_button
    assert_equal IDOK, UI.messagebox('Saved 3 bindings – done')
    assert_equal IDYES, UI.messagebox('Go on?', MB_YESNO)
    assert_equal [['SketchUp', 'Saved 3 bindings – done'], ['SketchUp', 'Go on?']], TestHost.message_boxes
  end
end
