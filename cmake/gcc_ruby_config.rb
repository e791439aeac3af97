# ruby gcc_ruby_config.rb <SDK ruby/config.h> <generated ruby/config.h>
#
# SketchUp's Rubies are MSVC builds, and the config.h of each is that build's: its values
# describe the Ruby DLL that extensions call (type sizes, rb_pid_t, the I64 print formats), so
# every one of them is kept; only the MSVC syntax is written in GCC's words, and GCC's
# capability macros, which MSVC's configure never sets, are added (without them rb_funcall and
# the integer conversions take paths that do not compile).

REWRITES = [
  # The version check is MSVC's own; GCC has no _MSC_VER.
  [/^#if (.*_MSC_VER.*)$/, '#if defined(_MSC_VER) && (\1)'],
  [/__declspec\(noreturn\)/, '__attribute__((__noreturn__))'],
  [/__declspec\(deprecated\)/, '__attribute__((__deprecated__))'],
  [/__declspec\(deprecated\(([^)]*)\)\)/, '__attribute__((__deprecated__(\1)))'],
  [/__declspec\(deprecated ([^)]*)\)/, '__attribute__((__deprecated__ \1))'],
  [/__declspec\(noinline\)/, '__attribute__((__noinline__))'],
  [/__declspec\(dllimport\)/, '__attribute__((__dllimport__))'],
  [/__declspec\(align\(([^)]*)\)\)/, '__attribute__((__aligned__(\1)))'],
  [/__forceinline/, '__attribute__((__always_inline__))'],
  [/__pragma\(pack\(push, *1\)\) *(\w+) *__pragma\(pack\(pop\)\)/, '\1 __attribute__((__packed__))'],
  [/__assume\(0\)/, '__builtin_unreachable()'],
  [/__assume\(!!\((\w+)\)\)/, '(__builtin_expect(!!(\1), 1) ? (void)0 : __builtin_unreachable())'],
  [/__alignof$/, '__alignof__'],
  # The 3.x headers call __assume itself when this says the compiler has it; with GCC they
  # take __builtin_unreachable, which the builtins below announce.
  [/^#define HAVE___ASSUME 1$/, '/* HAVE___ASSUME is MSVC\'s keyword: GCC has __builtin_unreachable */']
].freeze

# What GCC 12 offers, under the names Ruby's configure gives it.
CAPABILITIES = %w[
  HAVE_STMT_AND_DECL_IN_EXPR HAVE_VA_ARGS_MACRO HAVE__ALIGNOF
  HAVE_GCC_ATOMIC_BUILTINS HAVE_GCC_SYNC_BUILTINS
  HAVE_BUILTIN___BUILTIN_ALLOCA_WITH_ALIGN HAVE_BUILTIN___BUILTIN_ASSUME_ALIGNED
  HAVE_BUILTIN___BUILTIN_BSWAP16 HAVE_BUILTIN___BUILTIN_BSWAP32 HAVE_BUILTIN___BUILTIN_BSWAP64
  HAVE_BUILTIN___BUILTIN_POPCOUNT HAVE_BUILTIN___BUILTIN_POPCOUNTLL
  HAVE_BUILTIN___BUILTIN_CLZ HAVE_BUILTIN___BUILTIN_CLZL HAVE_BUILTIN___BUILTIN_CLZLL
  HAVE_BUILTIN___BUILTIN_CTZ HAVE_BUILTIN___BUILTIN_CTZLL
  HAVE_BUILTIN___BUILTIN_ADD_OVERFLOW HAVE_BUILTIN___BUILTIN_SUB_OVERFLOW
  HAVE_BUILTIN___BUILTIN_MUL_OVERFLOW HAVE_BUILTIN___BUILTIN_MUL_OVERFLOW_P
  HAVE_BUILTIN___BUILTIN_CONSTANT_P HAVE_BUILTIN___BUILTIN_CHOOSE_EXPR
  HAVE_BUILTIN___BUILTIN_CHOOSE_EXPR_CONSTANT_P HAVE_BUILTIN___BUILTIN_TYPES_COMPATIBLE_P
  HAVE_BUILTIN___BUILTIN_TRAP HAVE_BUILTIN___BUILTIN_EXPECT
].freeze

# mingw-w64's <time.h> defines struct timezone, which MSVC's lacks and Ruby's missing.h then
# defines again; the header is read first so that the struct exists whichever comes first.
HEADERS = <<~C.freeze
  #include <time.h>
  #ifndef HAVE_STRUCT_TIMEZONE
  #define HAVE_STRUCT_TIMEZONE 1
  #endif
C

MSVC_SYNTAX = /__declspec|__forceinline|__pragma|__assume/.freeze
GUARD_END = %r{^#endif /\* INCLUDE_RUBY_CONFIG_H \*/}.freeze

input, output = ARGV
abort "usage: #{$PROGRAM_NAME} <config.h> <output>" unless input && output
lines = File.readlines(input, chomp: true).map do |line|
  line = REWRITES.reduce(line) { |text, (pattern, replacement)| text.gsub(pattern, replacement) }
  abort "#{input}: no GCC form known for: #{line}" if line.match?(MSVC_SYNTAX)
  line
end
guard_end = lines.rindex { |line| line.match?(GUARD_END) }
abort "#{input}: no closing #endif of INCLUDE_RUBY_CONFIG_H" unless guard_end
added = CAPABILITIES.map { |name| "#ifndef #{name}\n#define #{name} 1\n#endif" }
lines.insert(guard_end, *added, HEADERS.chomp)
text = "/* Made by the build from #{input} for GCC: its values, GCC's syntax. */\n#{lines.join("\n")}\n"
File.write("#{output}.new", text)
File.rename("#{output}.new", output)
