require_relative 'helper'

class MenuTest < HostTest
  # Paths that reach their entry in the different ways a user types them, with the keys pressed:
  # a mnemonic of its own, the arrows where a mnemonic is shared, nested submenus, and labels
  # that hold "/", a file name or "[Page Down]".
  CHOICES = [
    ['Edit/Copy', [VK_MENU, 'E', 'C']],
    ['Camera/Standard Views/Top', [VK_MENU, 'C', 'S', 'T']],
    [%w[Tools Push/Pull], [VK_MENU, 'T', *[VK_DOWN] * 6, VK_RETURN]],
    ['Tools/Select', [VK_MENU, 'T', VK_RETURN]],
    ['Edit/Component (1 in model)/Explode', [VK_MENU, 'E', *[VK_DOWN] * 11, VK_RIGHT, VK_DOWN, VK_RETURN]],
    ['File/1 C:\\Models\\house.skp', [VK_MENU, 'F', '1']],
    ['View/Animation/Next Scene [Page Down]', [VK_MENU, 'V', 'N', 'N']],
    ['Help/About SketchUp', [VK_MENU, 'H', 'A']],
  ].freeze

  def teardown
    TestHost.press(VK_ESCAPE) while TestHost.menu_open?
  end

  def test_alt_e_opens_the_edit_menu_and_a_tap_of_alt_closes_it
    bar = TestHost.menu_handle('')
    edit = TestHost.menu_handle('Edit')
    TestHost.key_down(VK_MENU)
    TestHost.press('E')
    TestHost.key_up(VK_MENU)
    assert TestHost.menu_open?
    opened = TestHost.menu_messages
    assert_equal [WM_SYSCOMMAND, WM_ENTERMENULOOP, WM_INITMENU, WM_MENUSELECT, WM_INITMENUPOPUP, WM_MENUSELECT],
                 opened.map(&:first)
    assert_equal [SC_KEYMENU, 'e'], [opened[0][1], opened[0][2].chr.downcase]
    assert_equal bar, opened[2][1]
    assert_equal [1, MF_POPUP | MF_HILITE, bar], [opened[3][1] & 0xFFFF, (opened[3][1] >> 16) & (MF_POPUP | MF_HILITE), opened[3][2]]
    assert_equal edit, opened[4][1]
    undo = TestHost.command_id(['Edit', TestHost.menu_texts('Edit').first.split("\t").first.delete('&')])
    assert_equal [undo, edit], [opened[5][1] & 0xFFFF, opened[5][2]], 'the popup highlights its first entry'

    TestHost.clear_log
    TestHost.press(VK_MENU)
    refute TestHost.menu_open?
    closed = TestHost.menu_messages
    assert_equal [WM_UNINITMENUPOPUP, WM_MENUSELECT, WM_EXITMENULOOP], closed.map(&:first)
    assert_equal [0xFFFF0000, 0], closed[1][1..2]
    assert_empty TestHost.commands_run
  end

  def test_choose_menu_runs_the_command_by_typing_into_the_menu_loop
    CHOICES.each { |path, keys| assert_chosen_with_keys(path, keys) }
  end

  def test_choosing_a_grayed_command_runs_nothing
    TestHost.choose_menu('Tools/Sandbox/From Scratch')
    assert_empty TestHost.commands_run
  end

  def test_unknown_paths_raise_and_type_nothing
    ['Edit/Cpy', 'edit/copy', 'Edit//Copy', 'Edit/Copy/More', 'Edit/', '', 'Tools/Push/Pull', []].each do |path|
      assert_raises(ArgumentError, path.inspect) { TestHost.choose_menu(path) }
    end
    assert_raises(TypeError) { TestHost.choose_menu(['Edit', 3]) }
    assert_raises(ArgumentError) { TestHost.command_id('Nowhere') }
    assert_empty TestHost.host_hook_calls(:keyboard)
  end

  def test_paths_name_labels_without_mnemonic_and_accelerator
    assert_equal TestHost.command_id('Edit/Copy'), TestHost.command_id(%w[Edit Copy])
    assert_nil TestHost.command_id('Edit/Unhide'), 'an entry that opens a submenu has no command'
    assert_equal "&Copy\tCtrl+C", TestHost.menu_texts('Edit')[4]
    assert_equal %w[&File &Edit &View &Camera &Draw &Tools &Window &Plugins &Help], TestHost.menu_texts('')
    assert_equal '-', TestHost.menu_texts('Edit')[2]
  end

  # The states of the application's menus that the extension meets: [path, states].
  STATES = [
    ['Edit/Copy', []],
    ['Edit/Redo', [:grayed]],
    ['Help/Check for Update', [:disabled]],
    ['View/Axes', [:checked]],
    ['View/Face Style/Shaded', [:checked]],
  ].freeze

  def test_the_edit_menu_and_the_states_are_shaped_like_the_applications
    edit = TestHost.menu_texts('Edit')
    assert_match(/\A&Undo /, edit.first)
    assert_equal 'Component (1 in model)', edit.last
    assert_includes TestHost.menu_texts('Edit/Component (1 in model)'), '&Explode', 'the last entry opens a submenu'
    assert_includes TestHost.menu_texts('File'), '&1 C:\\Models\\house.skp'
    STATES.each { |path, states| assert_equal states, TestHost.menu_state(path), path }
  end

  def test_an_undoable_command_renames_the_undo_entry_after_itself
    TestHost.choose_menu(%w[Tools Push/Pull])
    assert_equal "&Undo Push/Pull\tCtrl+Z", TestHost.menu_texts('Edit').first
    TestHost.choose_menu('Edit/Copy')
    assert_equal "&Undo Push/Pull\tCtrl+Z", TestHost.menu_texts('Edit').first
  end

  def test_added_relabelled_and_removed_entries_are_the_hosts_commands
    id = TestHost.add_menu_item('Plugins', 'My &Tool', 0)
    assert_equal ['My &Tool', '&Extension Manager...'], TestHost.menu_texts('Plugins')
    TestHost.choose_menu('Plugins/My Tool')
    assert_equal [[id], ['Plugins/My Tool']], [TestHost.commands_run, TestHost.command_paths]

    TestHost.set_menu_label('Plugins/My Tool', 'Your &Tool')
    TestHost.clear_log
    TestHost.choose_menu('Plugins/Your Tool')
    assert_equal ['Plugins/Your Tool'], TestHost.command_paths

    TestHost.remove_menu_item('Plugins/Your Tool')
    assert_equal ['&Extension Manager...'], TestHost.menu_texts('Plugins')
    assert_raises(ArgumentError) { TestHost.command_id('Plugins/Your Tool') }
  ensure
    TestHost.remove_menu_item('Plugins/My Tool') rescue nil
  end

  def test_a_submenu_added_by_a_script_is_reached_like_the_hosts_own
    TestHost.add_submenu('Plugins', 'Tape&Wire')
    id = TestHost.add_menu_item(%w[Plugins TapeWire], '&Settings')
    TestHost.choose_menu('Plugins/TapeWire/Settings')
    assert_equal [id], TestHost.commands_run
  ensure
    TestHost.remove_menu_item('Plugins/TapeWire') rescue nil
  end

  # A WM_COMMAND for a grayed or disabled entry is not run, as the application's framework
  # refuses it; enabled and checked entries run.
  def test_menu_states_decide_whether_a_sent_command_runs
    copy = TestHost.command_id('Edit/Copy')
    { enabled: true, grayed: false, disabled: false, checked: true }.each do |state, runs|
      TestHost.set_menu_state('Edit/Copy', state)
      TestHost.clear_log
      TestHost.send_message(TestHost.main_window, WM_COMMAND, copy, 0)
      assert_equal(runs ? [copy] : [], TestHost.commands_run, state)
    end
    assert_raises(ArgumentError) { TestHost.set_menu_state('Edit/Copy', :hidden) }
  ensure
    TestHost.set_menu_state('Edit/Copy', :enabled)
  end
end
