# TWCmdKeyConfig with the library in a folder whose name the ANSI code page cannot hold, or
# whose path is longer than MAX_PATH: Apply saves the user command file in the "TapWire"
# folder beside the library, and the next opening reads it back from there; a second copy of
# the library finds this one.
#
# ARGV: the folder for artifacts, the window_screenshot program, the kind of folder.
require_relative 'dialog_helper'

FOLDER_KIND = ARGV.shift
FOLDER_NAMES = {
  'unicode' => "J\u00f6rg-\u0424\u0430\u0439\u043b",
  'long' => Array.new(6) { |n| "long-folder-#{n}-#{'x' * 40}" }.join('/'),
}.freeze
FOLDER_TOP = File.join(Dir.pwd, "extension-folder-#{FOLDER_KIND}")
LIBRARY_FOLDER = File.join(FOLDER_TOP, FOLDER_NAMES.fetch(FOLDER_KIND))
FileUtils.rm_rf(FOLDER_TOP)
FileUtils.mkdir_p(LIBRARY_FOLDER)
FileUtils.cp(File.join(TestHost.ext_dir, 'TapWire.so'), LIBRARY_FOLDER)
require File.join(LIBRARY_FOLDER, 'TapWire.so')
USER_COMMAND_FILE = File.join(LIBRARY_FOLDER, 'TapWire', 'UserKBCommands.rb')

class KeyConfigFolderTest < DialogTest
  # From the root of the tree, the test host's Edit menu and its fourth entry.
  SELECT_COPY = [*TO_TREE_ROOT, *%w[Down Down Right Down Down Down Down]].freeze

  # Ruby's recursive removal gives up on a path beyond MAX_PATH on Windows without a word, so
  # the file of an earlier run is removed by itself.
  def setup
    super
    File.delete(USER_COMMAND_FILE) if File.exist?(USER_COMMAND_FILE)
  end

  def test_apply_saves_beside_the_library_and_the_next_opening_reads_it_back
    assert_operator File.join(LIBRARY_FOLDER, 'TapWire.so').length, :>, 260 if FOLDER_KIND == 'long'
    refute File.exist?(USER_COMMAND_FILE), 'the file of an earlier run is still there'
    # Return a step after the key, as in key_config_test.rb.
    assert_equal 1, run_dialog(-> { keys(*SELECT_COPY, 'Tab', 'q') }, -> { keys('Return') },
                               -> { keys('Tab', 'space') })
    assert_equal [%w[q Menu_Edit_Copy]], registrations_in(File.binread(USER_COMMAND_FILE))
    # Nothing went to a folder of another name beside it. As bytes: where the file names'
    # encoding is not UTF-8, Ruby names them as binary.
    assert_equal [FOLDER_NAMES.fetch(FOLDER_KIND).split('/').first.b],
                 Dir.children(FOLDER_TOP).map(&:b), 'the file or its folder went elsewhere'
    # Apply without a change saves what the opening read.
    assert_equal 1, run_dialog(-> { keys(*SELECT_COPY, 'Tab', 'Tab', 'space') })
    assert_equal [%w[q Menu_Edit_Copy]], registrations_in(File.binread(USER_COMMAND_FILE))
  end

  # A copy required second from another folder finds this one, and names its folder whole. On
  # Windows the system may give the name with the prefix of long paths.
  def test_a_second_copy_finds_this_one_and_names_its_folder
    shown = File::ALT_SEPARATOR ? LIBRARY_FOLDER.tr('/', File::ALT_SEPARATOR) : LIBRARY_FOLDER
    error = assert_raises(LoadError) { require File.join(TestHost.ext_dir, 'TapWire.so') }
    refused = 'TapWire: another copy of the library is already loaded from '
    assert_match(/\A#{refused}(\\\\\?\\)?#{Regexp.escape(shown)}\z/, error.message)
  end
end
