# Writes small zip files for the archive tests: each entry stored or deflated, with the names
# and bytes given, so that a test can make exactly the damage it looks at.
require 'zlib'

module ZipWriter
  # entries: [name, bytes, :stored, :deflated or the number of another method, whose bytes are
  # written as they are]; gives the archive's bytes.
  def self.archive(entries)
    body = ''.b
    directory = ''.b
    entries.each do |name, bytes, method|
      bytes = bytes.b
      data = method == :deflated ? deflate(bytes) : bytes
      fields = [{ stored: 0, deflated: 8 }.fetch(method, method), 0, 0, Zlib.crc32(bytes), data.bytesize, bytes.bytesize, name.bytesize]
      directory << [0x02014b50, 20, 20, 0x0800, *fields, 0, 0, 0, 0, 0, body.bytesize].pack('VvvvvvvVVVvvvvvVV') << name.b
      body << [0x04034b50, 20, 0x0800, *fields, 0].pack('VvvvvvVVVvv') << name.b << data
    end
    body + directory + [0x06054b50, 0, 0, entries.size, entries.size, directory.bytesize, body.bytesize, 0].pack('VvvvvVVv')
  end

  def self.write(path, entries)
    File.binwrite(path, archive(entries))
    path
  end

  def self.deflate(bytes)
    deflater = Zlib::Deflate.new(Zlib::DEFAULT_COMPRESSION, -Zlib::MAX_WBITS)
    deflater.deflate(bytes, Zlib::FINISH)
  ensure
    deflater.close
  end
end
