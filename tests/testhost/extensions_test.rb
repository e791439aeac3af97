# SketchUp's extension API in the host: extensions registered and loaded, and archives installed
# into the Plugins folder (this script's own, emptied before it runs), whole or not at all.
require_relative 'helper'
require_relative 'zip_writer'
require 'fileutils'
require 'tmpdir'

class ExtensionsTest < HostTest
  include HostRuns

  PLUGINS = TestHost.plugins_dir

  def setup
    super
    FileUtils.rm_rf(Dir.children(PLUGINS).map { |name| File.join(PLUGINS, name) })
    $extension_loads = []
  end

  # An extension whose file counts its loads in $extension_loads, or raises.
  def extension(name, body = "$extension_loads << #{name.inspect}\n")
    folder = Dir.mktmpdir('extension')
    File.write(File.join(folder, 'main.rb'), body)
    SketchupExtension.new(name, File.join(folder, 'main'))
  end

  # Every file under the folder with its bytes.
  def snapshot(folder)
    Dir.glob('**/*', base: folder).sort.map do |name|
      path = File.join(folder, name)
      [name, File.directory?(path) ? :folder : File.binread(path)]
    end
  end

  def test_registered_extensions_are_listed_by_name_and_load_once_when_asked
    assert_equal false, require('sketchup.rb'), "the host's own, loaded before any plugin"
    assert_equal false, require('extensions.rb')
    later = extension('Loads Later')
    later.version = '2.1'
    assert Sketchup.register_extension(later, false)
    assert_same later, Sketchup.extensions['Loads Later']
    assert_equal [false, [], '2.1'], [later.loaded?, $extension_loads, later.version]
    2.times { assert later.check }
    assert_equal [true, ['Loads Later']], [later.loaded?, $extension_loads]

    at_start = extension('Loads At Start')
    assert Sketchup.register_extension(at_start, true)
    assert at_start.loaded?
    refute Sketchup.register_extension(extension('Loads At Start'), true), 'a second of one name'
    assert_same at_start, Sketchup.extensions['Loads At Start']
    assert_equal ['Loads Later', 'Loads At Start'], $extension_loads
    assert_equal %w[Loads\ Later Loads\ At\ Start], Sketchup.extensions.keys & %w[Loads\ Later Loads\ At\ Start]
  end

  def test_an_extension_that_raises_as_it_loads_stays_registered_and_unloaded
    failing = extension('Fails To Load', "raise LoadError, 'no library here'\n")
    assert_raises(LoadError) { Sketchup.register_extension(failing, true) }
    assert_same failing, Sketchup.extensions['Fails To Load']
    refute failing.loaded?
    assert_raises(TypeError) { Sketchup.register_extension('Fails To Load', true) }
  end

  LOADER = <<~RUBY.freeze
    require 'sketchup.rb'
    extension = SketchupExtension.new('From Archive', File.join(__dir__, 'from_archive', 'main'))
    Sketchup.register_extension(extension, true)
  RUBY
  GOOD_ENTRIES = [
    ['from_archive.rb', LOADER, :stored],
    ['from_archive/', '', :stored],
    ['from_archive/main.rb', "($extension_loads ||= []) << 'From Archive'\n", :deflated],
    ['from_archive/data/table.txt', "row\n" * 200, :deflated],
  ].freeze

  def test_an_archive_unpacks_into_the_plugins_folder_and_its_loader_registers_and_loads
    path = ZipWriter.write(File.join(Dir.mktmpdir('archive'), 'good.rbz'), GOOD_ENTRIES)
    assert Sketchup.install_from_archive(path)
    assert_equal [['from_archive', :folder], ['from_archive.rb', LOADER], ['from_archive/data', :folder],
                  ['from_archive/data/table.txt', "row\n" * 200], ['from_archive/main.rb', GOOD_ENTRIES[2][1]]],
                 snapshot(PLUGINS)
    assert Sketchup.extensions['From Archive'].loaded?
    assert_equal ['From Archive'], $extension_loads
  end

  # [what is wrong, the archive's bytes, the reason named]. Each begins with a good entry that
  # would replace kept.rb, so that a partial install shows.
  def bad_archives
    kept = ['kept.rb', "$extension_loads << 'replaced'\n", :stored]
    good = ZipWriter.archive([kept, *GOOD_ENTRIES])
    damaged = good.dup
    damaged[damaged.index('$extension_loads << \'replaced\'') + 3] = 'X'
    garbled = ZipWriter.archive([kept, ['from_archive.rb', LOADER * 4, :deflated]])
    second_data = 30 + 'kept.rb'.size + kept[1].size + 30 + 'from_archive.rb'.size
    garbled[second_data + 2, 8] = "\xFF".b * 8
    [
      ['not a zip file', "plain text\n" * 10, /not a zip file/],
      ['cut short', good[0, good.size / 2], /not a zip file/],
      ['an entry damaged', damaged, /entry kept\.rb is damaged/],
      ['a stream that does not inflate', garbled, /entry from_archive\.rb (does not inflate|is damaged)/],
      ['a compression method of its own', ZipWriter.archive([kept, ['x.rb', 'bz', 12]]), /compression method 12/],
      ['no loader at its top', ZipWriter.archive([['folder/kept.rb', 'x', :stored]]), /holds no loader/],
      *['../escaped.rb', 'from_archive/../../escaped.rb', '/escaped.rb', '\\escaped.rb', 'C:/escaped.rb',
        'from_archive\\..\\..\\escaped.rb'].map do |name|
        ["the entry #{name}", ZipWriter.archive([kept, [name, 'x', :stored]]), /entry .* lies outside/]
      end,
      ['a file where the folder has a folder', ZipWriter.archive([kept, ['sub', 'x', :stored]]), /sub is there of another kind/],
      ['a folder where the folder has a file', ZipWriter.archive([kept, ['other.rb/x.rb', 'x', :stored]]),
       %r{other\.rb/x\.rb is there of another kind}],
      ['a file and a folder of one name', ZipWriter.archive([kept, ['kept.rb/x.rb', 'x', :stored]]),
       /kept\.rb is both a file and a folder/],
    ]
  end

  def test_a_bad_archive_raises_the_reason_and_leaves_the_plugins_folder_as_it_was
    %w[kept.rb other.rb].each { |name| File.write(File.join(PLUGINS, name), "# the installed one\n") }
    FileUtils.mkdir_p(File.join(PLUGINS, 'sub'))
    before = snapshot(PLUGINS)
    folder = Dir.mktmpdir('archive')
    bad_archives.each do |what, bytes, reason|
      path = File.join(folder, 'bad.rbz')
      File.binwrite(path, bytes)
      error = assert_raises(TestHost::ArchiveError, what) { Sketchup.install_from_archive(path) }
      assert_match reason, error.message, what
      assert_equal before, snapshot(PLUGINS), what
    end
    assert_raises(TestHost::ArchiveError) { Sketchup.install_from_archive(File.join(folder, 'missing.rbz')) }
    assert_empty $extension_loads
  end

  def test_install_at_start_goes_into_the_plugins_folder_or_ends_the_host_with_the_reason
    folder = Dir.mktmpdir('install')
    good = ZipWriter.write(File.join(folder, 'good.rbz'), GOOD_ENTRIES)
    bad = File.join(folder, 'bad.rbz')
    File.binwrite(bad, ZipWriter.archive(GOOD_ENTRIES)[0..-3])
    script = File.join(folder, 'report.rb')
    File.write(script, "puts Sketchup.extensions.map { |e| [e.name, e.loaded?].join(' ') }\n")
    plugins = File.join(folder, 'plugins')
    FileUtils.mkdir_p(plugins)

    out, err, status = run_host('--plugins', plugins, '--install', bad, script)
    assert_equal [2, ''], [status, out]
    assert_match(/\Atesthost: --install .*bad\.rbz: .*not a zip file.*\(TestHost::ArchiveError\)$/, err)
    assert_empty Dir.children(plugins)

    out, err, status = run_host('--plugins', plugins, '--install', good, script)
    assert_equal [0, "From Archive true\n", ''], [status, out, err]
    assert_equal %w[from_archive from_archive.rb], Dir.children(plugins).sort

    _, err, status = run_host('--install', good, script)
    assert_equal 2, status
    assert_match(/--install needs --plugins/, err)
  end
end
