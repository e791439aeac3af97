# The keyboard-commands extension as a SketchUp user installs it: the build's .rbz installed at
# start into an empty Plugins folder (the host's --install), listed and loaded, and working from
# its menu item; and packages that cannot serve this Ruby, or are no archive at all.
#
# ARGV: the folder for artifacts, the window_screenshot program, the build's .rbz.
require_relative '../dialog/dialog_helper'
require_relative '../testhost/helper'
require_relative '../testhost/zip_writer'
require 'json'
require 'tmpdir'

RBZ = ARGV.shift
NAME = 'TapWire Keyboard Commands'
MINOR = RUBY_VERSION[/\d+\.\d+/]
USER_COMMAND_FILE = File.join(TestHost.plugins_dir, 'tapwire_keyboard_commands', MINOR, 'TapWire', 'UserKBCommands.rb')
# What the archive holds, read before any test changes the Plugins folder.
INSTALLED = Dir.glob('**/*', base: TestHost.plugins_dir).sort.freeze

class InstallTest < DialogTest
  include HostRuns

  SELECT_COPY = [*TO_TREE_ROOT, *%w[Down Down Right Down Down Down Down]].freeze

  def test_the_installed_extension_is_listed_loaded_and_binds_a_key_from_its_menu_item
    extension = Sketchup.extensions[NAME]
    assert extension.loaded?
    assert_equal @object.TWGetVersion.split.first, extension.version, 'the version of the library it loaded'
    assert [extension.description, extension.creator, extension.copyright].all? { |text| text.is_a?(String) && !text.empty? }
    assert_equal File.expand_path(File.join(TestHost.plugins_dir, 'tapwire_keyboard_commands', MINOR, 'TapWire.so')),
                 $LOADED_FEATURES.grep(/TapWire\.so\z/).last
    assert_equal TestHost::ZipArchive.new(RBZ).entries.map(&:name).flat_map { |name| parents_and(name) }.uniq.sort,
                 INSTALLED, 'the Plugins folder holds the archive and nothing else'

    run_dialog(-> { keys(*SELECT_COPY, 'Tab', 'c', 'e', 'Return') }, -> { keys('Tab', 'space') }) do
      TestHost.choose_menu("Plugins/Keyboard Commands\u2026")
    end
    assert File.file?(USER_COMMAND_FILE), 'the user command file lies beside the library loaded'
    TestHost.clear_log
    TestHost.type('ce')
    TestHost.pump(0.2)
    assert_equal ['', ['Edit/Copy']], [TestHost.text_typed, TestHost.command_paths]
  end

  def parents_and(name)
    parts = name.split('/')
    (1..parts.size).map { |n| parts.first(n).join('/') }
  end

  # The build's package without its library for this Ruby, and with one in each folder of
  # SketchUp's Rubies (the Windows build's own where it has them).
  def package_without_this_ruby(path)
    archive = TestHost::ZipArchive.new(RBZ)
    library = "tapwire_keyboard_commands/#{MINOR}/TapWire.so"
    entries = archive.entries.reject { |entry| entry.name == library }.map { |entry| [entry.name, archive.read(entry), :deflated] }
    refute_equal archive.entries.size, entries.size, "the archive has no #{library}"
    others = %w[3.2 2.5 2.7].map { |minor| ["tapwire_keyboard_commands/#{minor}/TapWire.so", 'not this Ruby', :stored] }
    ZipWriter.write(path, entries + others.reject { |name, _| entries.assoc(name) })
  end

  # The loader stops before it registers anything; a plugin that requires it gets the same error.
  def test_a_package_without_a_library_for_this_ruby_names_the_releases_it_serves
    folder = Dir.mktmpdir('install')
    plugins = File.join(folder, 'plugins')
    FileUtils.mkdir_p(plugins)
    rbz = package_without_this_ruby(File.join(folder, 'other_rubies.rbz'))
    message = "TapWire Keyboard Commands has no TapWire.so for Ruby #{RUBY_VERSION}; this package serves " \
              'SketchUp 2019-2020 (Ruby 2.5), SketchUp 2021-2023 (Ruby 2.7), SketchUp 2024-2026 (Ruby 3.2)'
    out, err, status = run_host('--plugins', plugins, '--install', rbz, fixture_script(folder))
    assert_equal [2, ''], [status, out]
    assert_match(/\Atesthost: --install .*other_rubies\.rbz: #{Regexp.escape(message)} \(LoadError\)\n\z/, err)

    out, err, status = run_host('--plugins', plugins, fixture_script(folder))
    assert_equal 0, status, err
    assert_includes err, message, 'the plugin folder loaded the loader'
    assert_equal [message, [], nil], JSON.parse(out)
  end

  def fixture_script(folder)
    path = File.join(folder, 'require_it.rb')
    File.write(path, <<~RUBY)
      require 'json'
      begin
        require 'tapwire_keyboard_commands'
      rescue LoadError => error
        puts JSON.generate([error.message, Sketchup.extensions.keys, defined?(TapWire)])
      end
    RUBY
    path
  end

  def test_a_damaged_archive_is_refused_with_the_reason_and_installs_nothing
    folder = Dir.mktmpdir('install')
    plugins = File.join(folder, 'plugins')
    FileUtils.mkdir_p(plugins)
    File.write(File.join(plugins, 'kept.rb'), "# installed before\n")
    damaged = File.join(folder, 'damaged.rbz')
    bytes = File.binread(RBZ)
    File.binwrite(damaged, bytes[0, bytes.size / 2] + bytes[-22..])
    out, err, status = run_host('--plugins', plugins, '--install', damaged, fixture_script(folder))
    assert_equal [2, ''], [status, out]
    assert_match(/\Atesthost: --install .*damaged\.rbz: .*is not a usable extension archive: .*\(TestHost::ArchiveError\)\n\z/, err)
    assert_equal ['kept.rb'], Dir.children(plugins)
  end
end
