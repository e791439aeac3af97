# The config.h that GCC reads for each SketchUp Ruby, made by the build from the SDK's (MSVC's):
# its values describe the Ruby DLL the library calls, so a value lost or changed on the way
# (rb_pid_t, a type size, the I64 print formats) builds a library that passes wrong data to
# Ruby; an MSVC construct left in it, or the MSVC version check, does not compile.
#
# TW_CONFIGS: "<SDK config.h>|<generated config.h>" for each SketchUp Ruby, by ","; TW_CC: the
# cross compiler.
require 'minitest/autorun'
require 'open3'

class SketchUpConfigTest < Minitest::Test
  CONFIGS = ENV.fetch('TW_CONFIGS').split(',').map { |entry| entry.split('|') }.freeze
  MSVC = /__declspec|__forceinline|__pragma|\b__assume\b|\b__alignof\b/.freeze
  # MSVC's keyword __assume, which the 3.x headers would call; GCC's form needs no announcing.
  MSVC_ONLY = %w[HAVE___ASSUME].freeze

  def defines(path)
    File.readlines(path, chomp: true).filter_map do |line|
      line.match(/^#define (\w+(?:\([^)]*\))?)\s*(.*)$/)&.captures
    end.to_h
  end

  def test_every_value_of_the_sdks_file_is_kept_and_only_msvc_syntax_rewritten
    refute_empty CONFIGS
    CONFIGS.each do |sdk, generated|
      made = defines(generated)
      defines(sdk).each do |name, value|
        next if MSVC_ONLY.include?(name)
        assert made.key?(name), "#{generated} lost #{name}"
        if value.match?(MSVC)
          refute_match MSVC, made[name], "#{generated}: #{name}"
        else
          assert_equal value, made[name], "#{generated}: #{name}"
        end
      end
      assert_empty File.readlines(generated, chomp: true).grep(MSVC), generated
    end
  end

  def test_gcc_reads_it
    CONFIGS.each do |_, generated|
      _, err, status = Open3.capture3(ENV.fetch('TW_CC'), '-fsyntax-only', '-x', 'c', '-',
                                      stdin_data: "#include \"#{generated}\"\n")
      assert status.success?, "#{generated}: #{err}"
    end
  end
end
