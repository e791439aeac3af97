# The reader of an extension archive (.rbz, a plain zip file): its central directory, and each
# entry stored or deflated, checked against its size and CRC. Ruby has no zip of its own; zlib
# inflates the raw deflate streams.
require 'zlib'

module TestHost
  class ArchiveError < StandardError; end

  class ZipArchive
    Entry = Struct.new(:name, :method, :flags, :crc, :compressed_size, :size, :offset) do
      def directory?
        name.end_with?('/')
      end
    end

    END_OF_DIRECTORY = "PK\x05\x06".b
    END_LENGTH = 22
    LONGEST_COMMENT = 0xFFFF
    DIRECTORY_ENTRY = 0x02014b50
    DIRECTORY_ENTRY_LENGTH = 46
    LOCAL_HEADER = 0x04034b50
    LOCAL_HEADER_LENGTH = 30
    STORED = 0
    DEFLATED = 8
    ENCRYPTED = 0x0001
    UTF8_NAME = 0x0800
    ZIP64_MARK = 0xFFFFFFFF

    attr_reader :path, :entries

    def initialize(path)
      @path = path
      @data = File.binread(path)
      @entries = read_directory
    rescue SystemCallError, IOError => error
      raise ArchiveError, "#{path} cannot be read: #{error.message}"
    end

    # The entry's bytes, inflated and checked.
    def read(entry)
      signature, *, name_length, extra_length = unpack('VvvvvvVVVvv', entry.offset, LOCAL_HEADER_LENGTH)
      fail_with("entry #{entry.name} has no local header") unless signature == LOCAL_HEADER
      start = entry.offset + LOCAL_HEADER_LENGTH + name_length + extra_length
      raw = @data.byteslice(start, entry.compressed_size)
      fail_with("entry #{entry.name} is cut short") unless raw && raw.bytesize == entry.compressed_size
      bytes = entry.method == STORED ? raw : inflate(raw, entry)
      fail_with("entry #{entry.name} is damaged") unless bytes.bytesize == entry.size && Zlib.crc32(bytes) == entry.crc
      bytes
    end

    private

    def fail_with(reason)
      raise ArchiveError, "#{@path} is not a usable extension archive: #{reason}"
    end

    def unpack(format, offset, length)
      bytes = @data.byteslice(offset, length)
      fail_with('it is cut short') unless bytes && bytes.bytesize == length
      bytes.unpack(format)
    end

    def read_directory
      at = end_of_directory
      _, disk, directory_disk, on_disk, count, _, offset, = unpack('VvvvvVVv', at, END_LENGTH)
      fail_with('it spans several disks') unless disk.zero? && directory_disk.zero? && on_disk == count
      fail_with('it is a zip64 archive') if offset == ZIP64_MARK
      entries = []
      count.times { offset = read_entry(offset, entries) }
      entries
    end

    # The end record is the last of its signature within the longest comment of the end.
    def end_of_directory
      from = [@data.bytesize - END_LENGTH - LONGEST_COMMENT, 0].max
      at = @data.rindex(END_OF_DIRECTORY, [@data.bytesize - END_LENGTH, -1].max)
      fail_with('it is not a zip file (no end of its directory)') unless at && at >= from
      at
    end

    def read_entry(offset, entries)
      signature, _, _, flags, method, _, _, crc, compressed, size, name_length, extra_length, comment_length,
        _, _, _, local = unpack('VvvvvvvVVVvvvvvVV', offset, DIRECTORY_ENTRY_LENGTH)
      fail_with('its directory is damaged') unless signature == DIRECTORY_ENTRY
      name = entry_name(@data.byteslice(offset + DIRECTORY_ENTRY_LENGTH, name_length), flags)
      fail_with("entry #{name} is encrypted") if (flags & ENCRYPTED) != 0
      fail_with("entry #{name} uses compression method #{method}") unless [STORED, DEFLATED].include?(method)
      fail_with("entry #{name} is a zip64 entry") if [compressed, size, local].include?(ZIP64_MARK)
      entries << Entry.new(name, method, flags, crc, compressed, size, local)
      offset + DIRECTORY_ENTRY_LENGTH + name_length + extra_length + comment_length
    end

    # Names are UTF-8 where the flag says so, else in the code page zip began with.
    def entry_name(bytes, flags)
      fail_with('its directory is cut short') unless bytes
      return bytes.force_encoding(Encoding::UTF_8) if (flags & UTF8_NAME) != 0
      bytes.force_encoding(Encoding::IBM437).encode(Encoding::UTF_8)
    end

    def inflate(raw, entry)
      inflater = Zlib::Inflate.new(-Zlib::MAX_WBITS)
      bytes = inflater.inflate(raw)
      bytes << inflater.finish
      bytes
    rescue Zlib::Error => error
      fail_with("entry #{entry.name} does not inflate (#{error.message})")
    ensure
      inflater&.close
    end
  end
end
