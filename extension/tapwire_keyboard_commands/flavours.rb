# The package holds one TapWire.so per Ruby minor version, in a folder named after it: a library
# built for one Ruby imports that Ruby's DLL by its versioned name and loads in no other.
module TapWireKeyboard
  # The SketchUp releases by the Ruby they embed, to tell a user which releases a package serves.
  SKETCHUP_RELEASES = {
    '2.5' => 'SketchUp 2019-2020',
    '2.7' => 'SketchUp 2021-2023',
    '3.2' => 'SketchUp 2024-2026',
  }.freeze

  # The folder of the TapWire.so for that Ruby; LoadError, naming what the package serves,
  # where it has none.
  def self.library_folder(ruby_version = RUBY_VERSION)
    minor = ruby_version[/\d+\.\d+/]
    folder = File.join(__dir__, minor.to_s)
    return folder if minor && File.file?(File.join(folder, 'TapWire.so'))
    raise LoadError, "TapWire Keyboard Commands has no TapWire.so for Ruby #{ruby_version}; " \
                     "this package serves #{served_releases}"
  end

  def self.served_releases
    minors = Dir.children(__dir__).select { |name| File.file?(File.join(__dir__, name, 'TapWire.so')) }
    releases = minors.sort_by { |minor| minor.split('.').map(&:to_i) }.map do |minor|
      SKETCHUP_RELEASES.key?(minor) ? "#{SKETCHUP_RELEASES[minor]} (Ruby #{minor})" : "Ruby #{minor} (no SketchUp release)"
    end
    releases.empty? ? 'no Ruby at all' : releases.join(', ')
  end
end
