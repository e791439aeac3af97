# The archive that a SketchUp user installs: the loader and its folder, the extension's Ruby
# files, and each flavour's TapWire.so in the folder of its Ruby, where the loader of a SketchUp
# with that Ruby looks for it. A library in another Ruby's folder fails to load there with
# error 126; a file the package lacks breaks the extension after install.
#
# TW_RBZ: the archive. TW_PACKAGE: "<dll>|<major.minor>" for each flavour, by ",".
require 'minitest/autorun'
require 'set'
require_relative '../../testhost/Tools/zip_archive'

class WindowsPackageTest < Minitest::Test
  EXTENSION = File.expand_path('../../extension', __dir__)
  FLAVOURS = ENV.fetch('TW_PACKAGE').split(',').map { |entry| entry.split('|') }.freeze

  def setup
    @archive = TestHost::ZipArchive.new(ENV.fetch('TW_RBZ'))
    @files = @archive.entries.reject(&:directory?).to_h { |entry| [entry.name, entry] }
  end

  def test_the_archive_holds_the_loader_its_ruby_files_and_one_library_per_ruby
    ruby_files = Dir.glob('tapwire_keyboard_commands/*.rb', base: EXTENSION)
    libraries = FLAVOURS.map { |_, minor| "tapwire_keyboard_commands/#{minor}/TapWire.so" }
    expected = ['tapwire_keyboard_commands.rb', 'tapwire_keyboard_commands/version.rb', *ruby_files, *libraries]
    assert_equal expected.to_set, @files.keys.to_set
    assert_equal @files.size, @archive.entries.reject(&:directory?).size, 'a name twice'
  end

  def test_each_ruby_folder_holds_the_library_built_for_that_ruby
    FLAVOURS.each do |dll, minor|
      entry = @files.fetch("tapwire_keyboard_commands/#{minor}/TapWire.so")
      assert File.binread(dll) == @archive.read(entry), "#{minor}/TapWire.so is not #{dll}"
    end
  end
end
