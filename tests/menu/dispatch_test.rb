# Menu paths run as the host's own commands when the mirror still matches the host's menu, and
# as keystrokes that open the host's menu when it does not.
require_relative 'menu_helper'

class MenuDispatchTest < MenuTest
  COMPONENT = 'Edit/Component (1 in model)'.freeze

  def copy_id
    TestHost.command_id('Edit/Copy')
  end

  # Runs the block with the Edit menu's last entry, the selection's submenu, out of the way.
  def without_component_entry
    TestHost.set_menu_label(COMPONENT, 'Selection')
    yield
  ensure
    TestHost.set_menu_label('Edit/Selection', 'Component (1 in model)')
  end

  def test_a_verified_path_runs_the_host_command_through_its_window
    assert_equal true, send_path('Edit/Copy')
    assert_equal [[copy_id, "&Copy\tCtrl+C"]], @script.selected
    assert_equal [[copy_id, 0]], TestHost.command_messages
    assert_equal [copy_id], TestHost.commands_run
    assert_empty keys_typed
  end

  def test_the_script_can_swallow_the_command
    swallower = MenuScript.new { true }
    send_path('Edit/Copy')
    assert_equal [[copy_id, "&Copy\tCtrl+C"]], swallower.selected
    assert_empty TestHost.commands_run
  ensure
    swallower.TWRemoveObject(swallower)
  end

  def test_an_accelerator_text_the_toolkit_cannot_parse_still_verifies
    TestHost.set_menu_label('Edit/Copy', "&Copy\tCtrl+Shift+Whatever")
    send_path('Edit/Copy')
    assert_equal [copy_id], TestHost.commands_run
  ensure
    TestHost.set_menu_label('Edit/Copy', "&Copy\tCtrl+C")
  end

  def test_paths_that_do_not_verify_open_the_host_menu_instead
    without_component_entry do
      expected = typed_by('!E')
      refute_empty expected
      # The last element keeps its "&"; no such entry; the path goes past a command.
      ['Edit/&Copy', 'Edit/Nothing', 'Edit/Copy/More'].each do |path|
        start_clean
        send_path(path)
        assert_equal expected, keys_typed, path
        TestHost.pump
        assert TestHost.menu_open?, path
        assert popup_opened?('Edit'), "#{path}: the host's Edit menu opens"
        assert_empty TestHost.commands_run, path
      end
    end
  end

  # Host text => the path that names it: the examples of labels that a path names otherwise
  # than the host shows them. Each runs the host's own command while it is enabled, and falls
  # back to the keys once it is grayed; a relabelled entry no longer answers to its old path.
  CHANGED_LABELS = {
    ['Tools', '&Push/Pull'] => 'Tools/Push Pull',
    ['View/Animation', '&Previous Scene [Page Up]'] => 'View/Animation/Previous Scene',
    ['File', 'Save && Close'] => 'File/Save & Close',
    ['Edit', 'Options(&O)'] => 'Edit/Options(O)',
    ['Edit', 'Undo Step'] => 'Edit/Undo',
  }.freeze

  def test_a_path_made_from_a_changed_label_runs_the_host_command
    added = CHANGED_LABELS.keys.reject { |parent, text| TestHost.menu_texts(parent).include?(text) }
    # At the top, so that the Edit menu keeps the selection's submenu last.
    added.each { |parent, text| TestHost.add_menu_item(parent, text, 0) }
    CHANGED_LABELS.each do |(parent, text), path|
      refute_equal 0, id(path), path
      start_clean
      send_path(path)
      assert_equal [TestHost.command_id(host_item(parent, text))], TestHost.commands_run, path
      assert_empty keys_typed, path
      refute TestHost.menu_open?, path
    end
    CHANGED_LABELS.each do |(parent, text), path|
      TestHost.set_menu_state(host_item(parent, text), :grayed)
      expected = typed_by(path.start_with?('Edit') ? '!E{UP}{RIGHT}' : "!#{path[0]}")
      send_path(path)
      assert_empty TestHost.commands_run, "#{path} grayed"
      assert_equal expected, keys_typed, "#{path} grayed"
      start_clean
    ensure
      TestHost.set_menu_state(host_item(parent, text), :enabled)
    end
  ensure
    added&.each { |parent, text| TestHost.remove_menu_item(host_item(parent, text)) }
  end

  # The mirror keeps an entry's old label beside its new one; the old path no longer verifies.
  def test_a_path_whose_host_entry_was_relabelled_falls_back
    TestHost.add_menu_item('Tools', 'Push/Drag')
    refute_equal 0, id('Tools/Push Drag')
    TestHost.set_menu_label(host_item('Tools', 'Push/Drag'), 'Pull/Drag')
    expected = typed_by('!T')
    send_path('Tools/Push Drag')
    assert_empty TestHost.commands_run
    assert_equal expected, keys_typed
  ensure
    TestHost.remove_menu_item(host_item('Tools', 'Pull/Drag'))
  end

  # The test host's path of an entry: an Array, since its label may hold "/"; "&&" is one "&".
  def host_item(parent, text)
    [*parent.split('/'), text.split("\t").first.gsub(/&(&?)/) { Regexp.last_match(1) }]
  end

  # The fallback's keys are typed with Caps Lock off, and leave it as the user had it.
  def test_the_fallback_keeps_the_users_caps_lock
    TestHost.caps_lock = true
    send_path('View/Nothing')
    TestHost.pump
    assert popup_opened?('View')
    close_menus
    assert_equal [false, true], TestHost.key_state(VK_CAPITAL)
  ensure
    TestHost.caps_lock = false
  end

  def test_the_fallback_goes_on_into_the_selections_submenu
    expected = typed_by('!E{UP}{RIGHT}')
    ['Component (1 in model)', 'Group (2)', 'Entities (3)'].each do |last|
      TestHost.set_menu_label(COMPONENT, last)
      start_clean
      send_path('Edit/Nothing')
      assert_equal expected, keys_typed, last
      TestHost.pump
      assert popup_opened?("Edit/#{last}"), "#{last}: its submenu opens"
      TestHost.set_menu_label("Edit/#{last}", 'Component (1 in model)')
    end
    # Only paths starting with "Edit" go on, and only the first character names the menu.
    expected = typed_by('!V')
    start_clean
    send_path('View/Nothing')
    assert_equal expected, keys_typed
  end

  # The Edit menu is looked for by the letter "E" alone, so a first entry "Extras" is taken
  # for it.
  def test_the_edit_menu_is_found_by_its_first_letter
    without_component_entry do
      TestHost.add_submenu('', 'Extras', 0)
      TestHost.add_menu_item('Extras', 'Component (2)')
      expected = typed_by('!E{UP}{RIGHT}')
      send_path('Edit/Nothing')
      assert_equal expected, keys_typed
    ensure
      TestHost.remove_menu_item('Extras')
    end
  end

  def test_host_states_decide_between_command_and_fallback
    expected = typed_by('!V')
    { grayed: false, disabled: false, checked: false, enabled: true }.each do |state, runs|
      TestHost.set_menu_state('View/Hidden Geometry', state)
      start_clean
      send_path('View/Hidden Geometry')
      run = [TestHost.command_id('View/Hidden Geometry')]
      assert_equal(runs ? run : [], TestHost.commands_run, state)
      assert_equal(runs ? [] : expected, keys_typed, state)
    end
  end

  def test_a_path_whose_host_entry_was_deleted_falls_back
    paste = id('Edit/Paste')
    TestHost.remove_menu_item('Edit/Paste')
    expected = typed_by('!E{UP}{RIGHT}')
    send_path('Edit/Paste')
    assert_equal paste, id('Edit/Paste'), 'the mirror keeps it'
    assert_equal expected, keys_typed
    assert_empty TestHost.commands_run
  ensure
    TestHost.add_menu_item('Edit', "&Paste\tCtrl+V", 5)
  end

  def test_an_empty_path_types_nothing_and_leaves_alt_pending
    expected = typed_by('!q')
    send_path('')
    assert_empty keys_typed
    @script.SendKeyMacro('q')
    assert_equal expected, keys_typed, 'the next macro starts with Alt'
  end

  def test_component_paths_run_when_the_host_reports_its_closed_menu
    TestHost.add_menu_item(COMPONENT, 'Item')
    item = TestHost.command_id("#{COMPONENT}/Item")
    expected = typed_by('!e{ALT}')
    send_path('Edit/Component/Item')
    assert_equal expected, keys_typed
    assert_empty TestHost.commands_run, 'nothing runs before the menu has closed'
    TestHost.pump
    refute TestHost.menu_open?
    assert popup_opened?('Edit')
    assert_equal [item], TestHost.commands_run
  ensure
    TestHost.remove_menu_item("#{COMPONENT}/Item")
  end

  def test_after_a_fallback_the_next_path_waits_for_the_next_closed_menu
    TestHost.set_menu_label(COMPONENT, 'Group (1 in model)')
    closing = typed_by('!e{ALT}')
    fallback = typed_by('!E{UP}{RIGHT}')
    send_path('Edit/Group/Nothing')
    send_path('Edit/Copy')
    assert_equal closing + fallback, keys_typed, 'the queued group path fell back'
    assert_empty TestHost.commands_run, 'the path behind it waits'
    TestHost.pump
    assert_equal [copy_id], TestHost.commands_run, 'it ran once the Edit menu had closed'
  ensure
    TestHost.set_menu_label('Edit/Group (1 in model)', 'Component (1 in model)')
  end

  # The next path given also takes up the waiting ones, oldest first.
  def test_queued_paths_run_first_in_first_out
    TestHost.set_menu_label(COMPONENT, 'Group (1 in model)')
    send_path('Edit/Group/Nothing')
    send_path('Edit/Copy')
    assert_empty TestHost.commands_run
    send_path('Edit/Select All')
    assert_equal [copy_id, TestHost.command_id('Edit/Select All')], TestHost.commands_run
  ensure
    TestHost.set_menu_label('Edit/Group (1 in model)', 'Component (1 in model)')
  end

  # The host's command handling reports a closed menu, which runs the queue again from inside
  # the outer pass: each queued path still runs exactly once.
  def test_a_pass_entered_again_from_the_command_runs_no_path_twice
    reenter = true
    nested = MenuScript.new do
      if reenter
        reenter = false
        TestHost.send_message(TestHost.main_window, WM_MENUSELECT, 0xFFFF0000, 0)
      end
      false
    end
    send_path('Edit/Component/Explode')
    send_path('Edit/Component/Make Unique')
    TestHost.pump
    run = [TestHost.command_id("#{COMPONENT}/Explode"), TestHost.command_id("#{COMPONENT}/Make Unique")]
    assert_equal run.sort, TestHost.commands_run.sort
    assert_equal 2, nested.selected.size
  ensure
    nested&.TWRemoveObject(nested)
  end

  # Siblings whose paths give one identifier ("Tools/All Look" and "Tools/All Undo" both 9648)
  # each have an item of their own and run their own commands.
  def test_siblings_with_colliding_identifiers_run_their_own_commands
    look = TestHost.add_menu_item('Tools', 'All Look')
    undo = TestHost.add_menu_item('Tools', 'All Undo')
    assert_equal 9648, id('Tools/All Look')
    refute_includes [0, 9648], id('Tools/All Undo')
    assert_paths_run(['Tools/All Look', 'Tools/All Undo'], [look, undo])
  ensure
    TestHost.remove_menu_item('Tools/All Look') if look
    TestHost.remove_menu_item('Tools/All Undo') if undo
  end

  # A command that the host turns into a submenu of the same label is mirrored as that submenu
  # ("Tools/Morph/Child" is 14539).
  def test_the_commands_of_a_submenu_that_was_a_command_run
    TestHost.add_menu_item('Tools', 'Morph')
    refute_equal 0, id('Tools/Morph')
    TestHost.remove_menu_item('Tools/Morph')
    TestHost.add_submenu('Tools', 'Morph')
    child = TestHost.add_menu_item('Tools/Morph', 'Child')
    assert_equal 14539, id('Tools/Morph/Child')
    assert_paths_run(['Tools/Morph/Child'], [child])
  ensure
    TestHost.remove_menu_item('Tools/Morph') if TestHost.menu_texts('Tools').include?('Morph')
  end
end
