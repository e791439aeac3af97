# Each TapWire.so as an application loads it: a PE32+ DLL that exports Init_TapWire alone and
# imports only DLLs that every Windows has, and the one Ruby DLL it was built for. A DLL of the
# cross toolchain's runtime (libstdc++, libgcc, winpthread) or of the toolkit would be missing
# beside the application. What it imports from Ruby must be Ruby's own: a SketchUp Ruby exports
# nothing else (a name its import library lacks fails the load), and a C runtime or Windows name
# taken from a mingw Ruby's DLL, which exports its wrappers under such names too (close, read,
# fclose, Sleep, ...), binds the toolkit's calls to Ruby's C runtime and wrappers.
#
# TW_FLAVOURS: "<dll>|<Ruby DLL name>|<import library or nothing>" for each flavour, by ",".
require 'minitest/autorun'
require 'open3'
require 'set'

module DllTool
  module_function

  def run(*command)
    out, err, status = Open3.capture3(*command)
    raise "#{command.join(' ')} failed: #{err}" unless status.success?

    out
  end

  # The names an import library (GNU or Microsoft) gives the linker: its __imp_ symbols.
  def import_library_names(library)
    run(ENV.fetch('TW_NM'), '-g', '--defined-only', library).scan(/ __imp_(\S+)$/).flatten.to_set
  end

  # The names a DLL imports, by DLL name in lower case.
  def imports(headers)
    headers.split(/^\s*DLL Name: /).drop(1).to_h do |block|
      name, rest = block.split("\n", 2)
      [name.strip.downcase, rest.scan(/^\s+\h+\s+\d+\s+(\S+)$/).flatten]
    end
  end
end

class WindowsDllTest < Minitest::Test
  SYSTEM_DLLS = %w[
    advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll
    oleacc.dll oleaut32.dll rpcrt4.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll
    winmm.dll winspool.drv ws2_32.dll
  ].freeze

  Flavour = Struct.new(:dll, :ruby_dll, :library) do
    def tag
      File.basename(File.dirname(dll)).gsub(/\W/, '_')
    end
  end

  FLAVOURS = ENV.fetch('TW_FLAVOURS').split(',').map do |entry|
    dll, ruby_dll, library = entry.split('|')
    Flavour.new(dll, "#{ruby_dll}.dll".downcase, library.to_s.empty? ? nil : library)
  end.freeze

  # Every name the import libraries of the C runtimes (msvcrt, which the toolchain links, and
  # the UCRT, which SketchUp's newer Ruby uses) and of the Windows DLLs that Ruby wraps give.
  def self.system_names
    @system_names ||= ENV.fetch('TW_SYSTEM_LIBRARIES').split(',').map do |library|
      DllTool.import_library_names(library)
    end.reduce(:|)
  end

  def self.headers(flavour)
    @headers ||= {}
    @headers[flavour.dll] ||= DllTool.run(ENV.fetch('TW_OBJDUMP'), '-p', flavour.dll)
  end

  def test_every_flavour_was_built
    refute_empty FLAVOURS
    FLAVOURS.each { |flavour| assert File.file?(flavour.dll), flavour.dll }
  end

  FLAVOURS.each do |flavour|
    define_method("test_#{flavour.tag}_is_a_pe32_plus_dll") do
      headers = self.class.headers(flavour)
      assert_match(/^Magic\s+020b\s+\(PE32\+\)$/, headers)
      characteristics = headers[/^Characteristics\s+0x(\h+)$/, 1]
      refute_nil characteristics
      assert_equal 0x2000, characteristics.hex & 0x2000, 'IMAGE_FILE_DLL'
    end

    define_method("test_#{flavour.tag}_exports_init_tapwire_alone") do
      table = self.class.headers(flavour)[/\[Ordinal\/Name Pointer\] Table\n(.*?)(?:\n\n|\z)/m, 1]
      refute_nil table, 'no export table'
      assert_equal ['Init_TapWire'], table.scan(/^\s*\[\s*\d+\]\s+(\S+)$/).flatten
    end

    define_method("test_#{flavour.tag}_imports_system_dlls_and_its_ruby_dll_alone") do
      imports = DllTool.imports(self.class.headers(flavour)).keys
      assert_equal [flavour.ruby_dll], imports.grep(/ruby/)
      assert_empty imports - SYSTEM_DLLS - [flavour.ruby_dll]
    end

    define_method("test_#{flavour.tag}_imports_no_c_runtime_or_windows_name_from_ruby") do
      names = DllTool.imports(self.class.headers(flavour)).fetch(flavour.ruby_dll, [])
      refute_empty names
      assert_empty names.select { |name| self.class.system_names.include?(name) }
    end

    next unless flavour.library

    define_method("test_#{flavour.tag}_imports_only_what_its_ruby_exports") do
      names = DllTool.imports(self.class.headers(flavour)).fetch(flavour.ruby_dll, [])
      exported = DllTool.import_library_names(flavour.library)
      assert_empty names.reject { |name| exported.include?(name) }
    end
  end
end
