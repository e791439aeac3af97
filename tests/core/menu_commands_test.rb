# Host menu commands: what OnMenuSelected sees, and whether the host still runs the command.
require_relative 'core_helper'

class MenuCommandsTest < CoreTest
  def copy_id
    TestHost.command_id('Edit/Copy')
  end

  def test_a_chosen_command_is_reported_with_its_raw_label
    object = recorder
    TestHost.choose_menu('Edit/Copy')
    assert_equal [[copy_id, "&Copy\tCtrl+C"]], object.calls_of(:OnMenuSelected)
  end

  # The host's code page reaches Ruby as UTF-8.
  def test_a_label_beyond_ascii_reaches_ruby_as_utf8
    id = copy_id
    TestHost.set_menu_label('Edit/Copy', "&C\u00f6py\tCtrl+C")
    object = recorder
    TestHost.choose_menu("Edit/C\u00f6py")
    assert_equal [[id, "&C\u00f6py\tCtrl+C"]], object.calls_of(:OnMenuSelected)
    assert_equal Encoding::UTF_8, object.calls_of(:OnMenuSelected).first.last.encoding
  ensure
    TestHost.set_menu_label("Edit/C\u00f6py", "&Copy\tCtrl+C")
  end

  # WM_COMMAND sent to the host window by others than the menu loop, with a script that takes
  # every command it is told of: [wParam, lParam, what is reported].
  def test_commands_sent_to_the_host_window
    object = recorder { |name| name == :OnMenuSelected }
    [[0x7777, 0, [[0x7777, '']]],                   # no menu item has the id: an empty label
     [copy_id, 0x1234, [[copy_id, "&Copy\tCtrl+C"]]], # notification code 0: lParam is not read
     [0x1_0000 | copy_id, 0, []],                   # an accelerator
     [0x5_0000 | 0x7777, 0, []]].each do |w_param, l_param, reported|  # a control notification
      object.calls.clear
      TestHost.clear_log
      TestHost.send_message(TestHost.main_window, WM_COMMAND, w_param, l_param)
      assert_equal reported, object.calls_of(:OnMenuSelected), format('wParam %#x', w_param)
      host_gets = reported.empty? ? [[w_param, l_param]] : []
      assert_equal host_gets, TestHost.command_messages, format('wParam %#x', w_param)
    end
  end

  def test_the_result_decides_whether_the_host_runs_it
    { true => [], false => [copy_id], nil => [] }.each do |answer, run|
      object = recorder { |name| name == :OnMenuSelected ? answer : false }
      TestHost.clear_log
      TestHost.choose_menu('Edit/Copy')
      assert_equal run, TestHost.commands_run, "answer #{answer.inspect}"
      object.TWRemoveObject(object)
    end
  end

  # Each call runs the command, whose OnMenuSelected runs it again: the recursion ends where a
  # plain Ruby one does, at a method call, and the host is none the worse for it.
  def test_a_callback_that_runs_its_own_menu_command_ends_at_a_fixed_depth
    object = recorder { |name| object.TWSendMenuAction('Edit/Copy') if name == :OnMenuSelected; false }
    errors = stderr_of { TestHost.choose_menu('Edit/Copy') }
    depth = object.calls_of(:OnMenuSelected).size
    assert_includes 2..64, depth
    assert_equal [copy_id] * depth, TestHost.commands_run
    assert_equal 1, errors.scan(/^TapWire: Recorder#OnMenuSelected raised SystemStackError: /).size, errors
    assert_match(/TapWire#TWSendMenuAction would nest callbacks more than #{depth} dispatches deep/, errors)
    assert_nil $!
    object.calls.clear
    TestHost.press(VK::B)
    assert_equal [[VK::B, 1, 0]], object.calls_of(:OnKeyDown)
  end

  # [method, arguments, whether it can call back at once and so is refused at the deepest level]
  AT_THE_DEEPEST = [
    [:TWTimerStart, [1], true], [:TWTimerStop, [], true], [:TWCmdKeyConfig, [], true],
    [:GetKeyInfo, [0x41, 0], false], [:TWGetMenuID, ['Edit/Copy'], false], [:TWWinFreeze, [0], false],
  ].freeze

  def test_at_the_deepest_nesting_only_the_methods_that_call_back_are_refused
    refused = nil
    object = recorder do |name|
      if name == :OnMenuSelected && refused.nil?
        begin
          object.TWSendMenuAction('Edit/Copy')
        rescue SystemStackError
          refused = AT_THE_DEEPEST.map do |method, arguments|
            object.public_send(method, *arguments)
            false
          rescue SystemStackError
            true
          end
        end
      end
      false
    end
    TestHost.choose_menu('Edit/Copy')
    assert_equal AT_THE_DEEPEST.map(&:last), refused
  end

  # The shortcuts the host's menus announce, as the mirror keeps them: commands of any depth and
  # state with a text after the TAB, under paths without mnemonics; commands without one are left out.
  def test_the_shortcuts_the_hosts_menus_announce
    object = track(TapWire.new)
    TestHost.add_menu_item('Tools', "&Line\tL")
    sub = 'Tools/More Tools'
    TestHost.add_submenu('Tools', 'More Tools')
    TestHost.add_menu_item(sub, "Options(&O)\tShift+F9")
    TestHost.add_menu_item(sub, 'No Shortcut')
    shortcuts = object.TWGetMenuShortcuts
    [['Edit/Copy', 'Ctrl+C'], ['Edit/Delete', 'Delete'], ['Edit/Redo', 'Ctrl+Y'], ['Tools/Line', 'L'],
     ['Tools/More Tools/Options(O)', 'Shift+F9']].each { |entry| assert_includes shortcuts, entry }
    refute(shortcuts.any? { |path, _| path =~ /No Shortcut|Paste In Place/ }, shortcuts.inspect)
    assert_equal shortcuts, object.TWGetMenuShortcuts, 'a second refresh lists the same'
  ensure
    TestHost.remove_menu_item('Tools/Line')
    TestHost.remove_menu_item(sub)
  end

  def test_a_keyboard_shortcut_is_not_reported
    object = recorder { |name| name == :OnMenuSelected }
    holding(VK::CONTROL) { TestHost.press(VK::C) }
    assert_empty object.calls_of(:OnMenuSelected)
    assert_equal [copy_id], TestHost.commands_run
  end

  def test_objects_without_the_callback_are_skipped
    plain = track(Class.new(TapWire).new)
    object = recorder { |name| name == :OnMenuSelected }
    TestHost.choose_menu('Edit/Copy')
    assert_equal 1, object.calls_of(:OnMenuSelected).size
    assert_empty TestHost.commands_run
    refute_respond_to plain, :OnMenuSelected
  end

  def test_opening_and_closing_a_menu_without_a_choice_relays_keys_again
    object = recorder
    TestHost.press(VK::MENU)
    assert TestHost.menu_open?
    TestHost.press(VK::MENU)
    refute TestHost.menu_open?
    object.calls.clear
    TestHost.press(VK::B)
    assert_equal [[VK::B, 1, 0]], object.calls_of(:OnKeyDown)
  end
end
