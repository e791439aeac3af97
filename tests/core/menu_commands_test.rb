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

  def test_the_result_decides_whether_the_host_runs_it
    { true => [], false => [copy_id], nil => [] }.each do |answer, run|
      object = recorder { |name| name == :OnMenuSelected ? answer : false }
      TestHost.clear_log
      TestHost.choose_menu('Edit/Copy')
      assert_equal run, TestHost.commands_run, "answer #{answer.inspect}"
      object.TWRemoveObject(object)
    end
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
