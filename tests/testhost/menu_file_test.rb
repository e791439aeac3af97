# Runs with --menu fixtures/plain_menu.txt: a bar where most entries have no mnemonic, so that
# choose_menu must walk the menu loop with the arrows.
require_relative 'helper'

class MenuFileTest < HostTest
  # Alpha, entered with Alt+A, highlights an entry that opens a submenu: the arrows must not
  # start from there, or Right would open that submenu instead of moving along the bar.
  CHOICES = [
    ['Alpha/Sub/Inner', [VK_MENU, 'A', 'S', 'I']],
    ['Beta/Go', [VK_MENU, VK_RIGHT, VK_RETURN, 'G']],
    ['Gamma/Other', [VK_MENU, VK_RIGHT, VK_RIGHT, VK_RETURN, VK_DOWN, VK_RETURN]],
    ['Gamma/Deeper/Leaf', [VK_MENU, VK_RIGHT, VK_RIGHT, VK_RETURN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN]],
    ['Solo', [VK_MENU, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN]],
  ].freeze

  def teardown
    TestHost.press(VK_ESCAPE) while TestHost.menu_open?
  end

  def test_entries_without_mnemonics_are_reached_with_the_arrows
    CHOICES.each { |path, keys| assert_chosen_with_keys(path, keys) }
  end
end
