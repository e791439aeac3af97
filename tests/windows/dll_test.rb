# TapWire.so as the application loads it: a PE32+ DLL that exports Init_TapWire alone and imports
# only DLLs that every Windows has, and the Ruby DLL it was built for. A DLL of the cross
# toolchain's runtime (libstdc++, libgcc, winpthread) or of the toolkit would be missing beside
# the application.
require 'minitest/autorun'
require 'open3'

class WindowsDllTest < Minitest::Test
  SYSTEM_DLLS = %w[
    advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll
    oleacc.dll oleaut32.dll rpcrt4.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll
    winmm.dll winspool.drv ws2_32.dll
  ].freeze

  def setup
    out, err, status = Open3.capture3(ENV.fetch('TW_OBJDUMP'), '-p', ENV.fetch('TW_DLL'))
    assert status.success?, err
    @headers = out
  end

  def test_is_a_pe32_plus_dll
    assert_match(/^Magic\s+020b\s+\(PE32\+\)$/, @headers)
    characteristics = @headers[/^Characteristics\s+0x(\h+)$/, 1]
    refute_nil characteristics
    assert_equal 0x2000, characteristics.hex & 0x2000, 'IMAGE_FILE_DLL'
  end

  def test_exports_init_tapwire_alone
    table = @headers[/\[Ordinal\/Name Pointer\] Table\n(.*?)(?:\n\n|\z)/m, 1]
    refute_nil table, 'no export table'
    assert_equal ['Init_TapWire'], table.scan(/^\s*\[\s*\d+\]\s+(\S+)$/).flatten
  end

  def test_imports_only_system_dlls_and_the_ruby_dll
    imports = @headers.scan(/^\s*DLL Name: (\S+)$/).flatten.map(&:downcase)
    ruby = "#{ENV.fetch('TW_RUBY_SO_NAME')}.dll".downcase
    assert_includes imports, ruby
    assert_empty imports - SYSTEM_DLLS - [ruby]
  end
end
