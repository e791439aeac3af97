# Two plugins that each ship a copy of the extension: the copy required second, from another
# folder, refuses to start and leaves the first one and the host as they were.
require_relative 'core_helper'
require 'tmpdir'
require 'fileutils'

class SecondCopyTest < CoreTest
  # Requires the copy and returns its LoadError (nil when none) and everything written to the
  # process's standard error meanwhile, by Ruby or by the libraries beneath it.
  def require_copy(path)
    saved = STDERR.dup
    error = nil
    Dir.mktmpdir do |dir|
      log = File.join(dir, 'stderr')
      STDERR.reopen(log, 'w')
      begin
        require path
      rescue LoadError => e
        error = e
      ensure
        STDERR.reopen(saved)
      end
      return [error, File.read(log)]
    end
  end

  # The copy's folder lies in the test's working folder and is emptied before, not after: on
  # Windows a library the process has loaded cannot be deleted.
  def test_a_second_copy_from_another_folder_raises_load_error_and_the_first_goes_on
    folder = File.join(Dir.pwd, 'second-copy')
    FileUtils.rm_rf(folder)
    FileUtils.mkdir_p(folder)
    copy = File.join(folder, 'TapWire.so')
    FileUtils.cp(File.join(TestHost.ext_dir, 'TapWire.so'), copy)
    # The folder as the system names it: with its own separators on Windows.
    first = File.realpath(TestHost.ext_dir)
    first = first.tr('/', File::ALT_SEPARATOR) if File::ALT_SEPARATOR
    2.times do |attempt|
      error, written = require_copy(copy)
      refute_nil error, "attempt #{attempt + 1}: the copy must not load"
      assert_equal "TapWire: another copy of the library is already loaded from #{first}", error.message
      assert_equal '', written, 'no assertion or other message of the toolkit'
    end
    assert_empty TestHost.message_boxes
    object = recorder { |name, vk| name == :OnKeyDown && vk == VK::A }
    TestHost.press(VK::A)
    assert_equal [[VK::A, 1, 0]], object.calls_of(:OnKeyDown)
    assert_equal '', TestHost.text_typed
    assert_equal '1.2.25 2009/01/12', object.TWGetVersion
  end
end
