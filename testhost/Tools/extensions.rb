# SketchUp's extension class and the registry of the Extension Manager, as far as an extension's
# loader uses them: the loader registers a SketchupExtension, and registering with load true
# requires the extension's path.
class SketchupExtension
  attr_accessor :name, :description, :version, :creator, :copyright
  attr_reader :extension_path

  def initialize(name, path)
    @name = name
    @extension_path = path
    @loaded = false
  end

  def loaded?
    @loaded
  end

  # Loads the extension, as the Extension Manager's tick does: once.
  def check
    return true if @loaded
    require @extension_path
    @loaded = true
  end
end

module Sketchup
  # The registered extensions, by name or by index in registration order.
  class ExtensionsManager
    include Enumerable

    def initialize
      @by_name = {}
    end

    def [](key)
      key.is_a?(Integer) ? @by_name.values[key] : @by_name[key]
    end

    def each(&block)
      @by_name.each_value(&block)
    end

    def keys
      @by_name.keys
    end

    def size
      @by_name.size
    end
    alias length size

    def add(extension)
      return false if @by_name.key?(extension.name)
      @by_name[extension.name] = extension
      true
    end
  end

  @extensions = ExtensionsManager.new

  def self.extensions
    @extensions
  end

  # A second extension of a registered name is refused (false), so that a loader loaded again
  # registers and loads nothing twice. An exception of the extension's path is the caller's; the
  # extension then stays registered and not loaded.
  def self.register_extension(extension, load_at_start = false)
    raise TypeError, 'register_extension takes a SketchupExtension' unless extension.is_a?(SketchupExtension)
    return false unless @extensions.add(extension)
    extension.check if load_at_start
    true
  end
end
