# ruby ruby_import_def.rb <objdump> <Ruby DLL> <module definition to write>
#
# The module definition of an import library for a mingw-built Ruby DLL that names Ruby's own
# functions and data alone, as the import libraries of the Rubies that applications embed (MSVC
# builds) do. The DLL also exports bare C runtime names: aliases of its rb_w32_* wrappers
# (close, read, fclose, getenv, ...) and its own versions of C and POSIX functions (round,
# strlcpy, clock_gettime, ...). A library linked against its full export list binds its own
# file I/O to them, which hands its C runtime's descriptors and FILE*s to Ruby's, and imports
# names that no application's Ruby exports.
require 'open3'

# Ruby's own names: its C API, its constants, and its regular expression engine's.
RUBY_NAME = /\A(?:rb_|ruby_|RUBY_|Onig|onig)/.freeze

def objdump(tool, *arguments)
  out, err, status = Open3.capture3(tool, *arguments)
  abort "#{tool} #{arguments.join(' ')}: #{err}" unless status.success?
  out
end

# The address ranges of the sections that hold code, relative to the image base as the export
# addresses are.
def code_ranges(headers, image_base)
  sections = headers.scan(/^\s*\d+ \S+\s+(\h+)\s+(\h+)\s+\h+\s+\h+\s+\S+\n\s+(.*)$/)
  sections.filter_map do |size, vma, flags|
    start = vma.hex - image_base
    (start...(start + size.hex)) if flags.include?('CODE')
  end
end

# Each export's name and address: the name table gives the index into the address table.
def exports(table)
  addresses = table[/^Export Address Table -- Ordinal Base \d+\n(.*?)\n\n/m, 1].to_s
                   .scan(/^\s*\[\s*(\d+)\] \+base\[\s*\d+\]\s+(\h+) Export RVA/)
                   .to_h { |index, rva| [index.to_i, rva.hex] }
  names = table[/\[Ordinal\/Name Pointer\] Table\n(.*?)(?:\n\n|\z)/m, 1].to_s
  names.scan(/^\s*\[\s*(\d+)\]\s+(\S+)$/).map { |index, name| [name, addresses.fetch(index.to_i)] }
end

tool, dll, output = ARGV
abort 'usage: ruby_import_def.rb <objdump> <dll> <output.def>' unless output
table = objdump(tool, '-p', dll)
list = exports(table)
abort "#{dll}: no export table" if list.empty?
code = code_ranges(objdump(tool, '-h', dll), table[/^ImageBase\s+(\h+)$/, 1].hex)
lines = list.select { |name, _| name.match?(RUBY_NAME) }.map do |name, rva|
  code.any? { |range| range.cover?(rva) } ? name : "#{name} DATA"
end
File.write(output, ["LIBRARY #{File.basename(dll)}", 'EXPORTS', *lines].join("\n") + "\n")
