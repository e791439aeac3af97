# The keyboard-commands extension: the one TapWire object that loads the user command file the
# "User Keyboard Commands" dialog writes and runs its commands when their key sequences are
# typed in the host.
require File.join(File.dirname(__FILE__), 'key_texts')
require File.join(File.dirname(__FILE__), 'key_sequences')
require File.join(File.dirname(__FILE__), 'pending_keys')

module TapWireKeyboard
  MENU_ITEM = "Keyboard Commands\u2026".freeze
  LIBRARY_NAME = /\ATapWire\.(so|dll)\z/i.freeze

  # A binding that reacts later than the user may expect: kind :prefix, with the longer key
  # text, or :shortcut, with [menu path, accelerator text] of the host's command.
  Conflict = Struct.new(:key_text, :kind, :with) do
    def to_s
      return "'#{key_text}' begins '#{with}', so it runs only after a pause" if kind == :prefix
      path, shortcut = with
      "'#{key_text}' begins with #{shortcut}, the host's shortcut for #{path}, which now waits to see the next key"
    end
  end

  # The extension's one object, made and put in the Plugins menu by start.
  def self.instance
    @instance
  end

  # The bindings hold before the menu item is added, which a host without that menu refuses.
  def self.start
    return @instance if @instance
    @instance = Commands.new
    @instance.load_bindings
    UI.menu('Plugins').add_item(MENU_ITEM) { @instance.configure } if defined?(UI)
    @instance
  end

  # The user command file of the TapWire library loaded in this process: the folder "TapWire"
  # beside it, as the library itself places the file; nil when no library is loaded.
  def self.user_command_file
    library = $LOADED_FEATURES.reverse.find { |feature| File.basename(feature) =~ LIBRARY_NAME }
    library && File.join(File.dirname(library), 'TapWire', 'UserKBCommands.rb')
  end

  class Commands < ::TapWire
    DEFAULT_TIMEOUT = 1.0
    DEFAULT_STATUS_WIDTH = 120
    KEY_MODIFIERS = KeyTexts::SHIFT | KeyTexts::CTRL | KeyTexts::ALT

    # Seconds a sequence that another binding continues waits for its next key.
    attr_accessor :timeout
    # Characters of the status bar's text while a sequence is pending; a longer one is cut.
    attr_accessor :status_width

    def initialize
      super()
      @timeout = DEFAULT_TIMEOUT
      @status_width = DEFAULT_STATUS_WIDTH
      @bindings = {}    # key text => Binding, in registration order: the two below together
      @registered = {}  # those registered by plugins, which stay when the file is loaded again
      @from_file = {}   # those of the user command file, which win over a plugin's
      @sequences = KeySequences.new([])
      @pending = []     # the presses of the sequence begun so far
      @held = []        # keys taken whose release is taken too
      @typed = []       # keys given back, not yet seen again
      @loading = nil    # the bindings of the file being loaded
      @menu_paths = {}  # method name => menu path, of the file being loaded
      @status_shown = false
    end

    # [key text, method name] of every binding, in the order they were registered.
    def bindings
      @bindings.values.map { |binding| [binding.key_text, binding.method_name] }
    end

    # Called by the user command file for each of its bindings, and by plugins for their own;
    # true when the key text was understood and the receiver answers the method.
    def RegisterCommand(key_text, receiver, method_name)
      sequences = KeyTexts.sequences(key_text.to_s)
      where = @loading_path || 'RegisterCommand'
      if sequences.empty?
        $stderr.puts "TapWire keyboard commands: unknown key text '#{key_text}' in #{where}; that binding is left out"
        return false
      end
      name = method_name.to_sym if method_name.is_a?(Symbol) || method_name.is_a?(String)
      unless name && answers?(receiver, name)
        $stderr.puts "TapWire keyboard commands: the receiver of '#{key_text}' in #{where} does not answer " \
                     "#{name ? name.inspect : method_name.inspect}; that binding is left out"
        return false
      end
      label = (@loading && @menu_paths[name]) || name.to_s
      binding = Binding.new(key_text.to_s, receiver, name, sequences, label)
      if @loading
        @loading[binding.key_text] = binding
      else
        @registered[binding.key_text] = binding
        replace_bindings
      end
      true
    end

    # Loads the user command file again: afterwards exactly its bindings and those plugins
    # registered hold. A file that cannot be loaded is reported and the bindings stay as they
    # were.
    def load_bindings(path = TapWireKeyboard.user_command_file)
      @loading = {}
      @loading_path = path
      return false unless path && File.file?(path) && evaluate(path)
      @from_file = @loading
      replace_bindings
      true
    ensure
      @loading = nil
      @loading_path = nil
    end

    # Removes the binding a plugin registered for the key text; true when there was one. A
    # binding of the file stays.
    def unregister(key_text)
      return false unless @registered.delete(key_text.to_s)
      replace_bindings
      true
    end

    def clear_bindings
      @registered = {}
      @from_file = {}
      replace_bindings
    end

    # The dialog over the host; on Apply the new bindings hold at once. The dialog's result is
    # 0 for an Apply that leaves no shortcut as for Cancel, so a changed file counts too; -1
    # when the user confirmed and nothing could be saved.
    def configure
      TWGetMenuID('')   # the dialog shows the menu mirror, which a lookup builds
      before = file_content
      result = TWCmdKeyConfig()
      return result if result <= 0 && file_content == before
      load_bindings
      found = conflicts
      UI.messagebox(found.map(&:to_s).join("\n")) if !found.empty? && defined?(UI)
      result
    end

    # The bindings that begin another binding, and those whose first key is a shortcut the
    # host's menus show: both make a key react late.
    def conflicts
      shortcuts = TWGetMenuShortcuts().map { |path, text| [KeyTexts.shortcut_press(text), [path, text]] }
      @bindings.values.flat_map do |binding|
        longer = @bindings.values.select { |other| begins_other?(binding, other) }
        firsts = binding.sequences.map(&:first)
        shortcut = shortcuts.select { |press, _| firsts.include?(press) }
        longer.map { |other| Conflict.new(binding.key_text, :prefix, other.key_text) } +
          shortcut.map { |_, command| Conflict.new(binding.key_text, :shortcut, command) }
      end
    end

    def OnKeyDown(key, _repeat, flags)
      return false if KeyTexts::MODIFIER_KEYS.include?(key)
      if @typed.first == key
        @typed.shift
        return false
      end
      return true if @held.include?(key)
      press([key, flags & KEY_MODIFIERS])
    end

    def OnKeyUp(key, _repeat, _flags)
      !@held.delete(key).nil?
    end

    def OnTWTimerEvent
      break_off(nil, 0) unless @pending.empty?
    end

    private

    def file_content
      path = TapWireKeyboard.user_command_file
      path && File.file?(path) ? File.binread(path) : nil
    end

    # As run calls the method: private ones count. An object without respond_to? (a
    # BasicObject) is asked through its singleton class.
    def answers?(receiver, name)
      return receiver.respond_to?(name, true) if Kernel === receiver
      klass = class << receiver; self; end
      klass.method_defined?(name) || klass.private_method_defined?(name)
    end

    def evaluate(path)
      namespace = Module.new
      source = source_text(path)
      @menu_paths = PendingKeys.menu_paths(source)
      without_redefinition_warnings { namespace.module_eval(source, path, 1) }
      namespace.const_get(:UserKbCommandDefinitions, false).new(self)
      true
    rescue StandardError, ScriptError => e
      $stderr.puts "TapWire keyboard commands: #{path} could not be loaded: #{e.message} (#{e.class})"
      false
    ensure
      @menu_paths = {}
    end

    # A command bound to two keys is defined twice by the file, which verbose Ruby calls a
    # redefinition; other warnings stay.
    def without_redefinition_warnings
      verbose = $VERBOSE
      $VERBOSE = false if verbose
      yield
    ensure
      $VERBOSE = verbose
    end

    # The dialog writes UTF-8; an older file of 8-bit text is read in the host's code page,
    # every byte as Windows reads it.
    def source_text(path)
      bytes = File.binread(path).sub(/\A\xEF\xBB\xBF/n, '')
      text = bytes.dup.force_encoding(Encoding::UTF_8)
      return text if text.valid_encoding?
      bytes.force_encoding(Encoding::Windows_1252)
           .encode(Encoding::UTF_8, fallback: ->(c) { c.getbyte(0).chr(Encoding::UTF_8) })
    end

    def replace_bindings
      @bindings = @registered.merge(@from_file)
      @sequences = KeySequences.new(@bindings.values)
      pending_now([])
      TWTimerStop()
    end

    def begins_other?(binding, other)
      !binding.equal?(other) && binding.sequences.any? do |sequence|
        other.sequences.any? { |longer| longer.size > sequence.size && longer.first(sequence.size) == sequence }
      end
    end

    def press(key_press)
      candidate = @pending + [key_press]
      return take(key_press.first, candidate) if @sequences.begins?(candidate)
      return false if @pending.empty?
      break_off(key_press, key_press.last)
    end

    def take(key, candidate)
      @held << key
      TWTimerStop()
      if @sequences.prefix?(candidate)
        pending_now(candidate)
        TWTimerStart(@timeout)
      else
        pending_now([])
        run(@sequences.complete(candidate))
      end
      true
    end

    # The sequence begun does not go on with key_press (nil: the time is up). The longest
    # binding it completed runs, and its other keys go back to the host, followed by key_press
    # unless that begins a sequence of its own. held: the modifiers the user holds.
    def break_off(key_press, held)
      TWTimerStop()
      rest = run_longest_completed
      return give_back(rest, 0) if key_press.nil?
      if rest.empty? || @sequences.begins?([key_press])
        give_back(rest, held)
        return press(key_press)
      end
      unless KeyTexts.press_macro(key_press, key_info)
        # No macro types this key: it reaches the host as it is, before the keys given back.
        give_back(rest, held)
        return false
      end
      @held << key_press.first
      give_back(rest + [key_press], held)
    end

    # Runs the longest binding the pending presses complete; returns the presses after it.
    def run_longest_completed
      binding, length = @sequences.longest_complete(@pending)
      rest = @pending.drop(length || 0)
      pending_now([])
      run(binding) if binding
      rest
    end

    # Types the presses again, without the modifiers the user holds; true.
    def give_back(presses, held)
      typed = presses.select { |key_press| KeyTexts.press_macro(key_press, key_info) }
      return true if typed.empty?
      @typed.concat(typed.map(&:first))
      SendKeyMacro(KeyTexts.give_back_macro(typed, held, key_info))
      true
    end

    def key_info
      ->(vk) { GetKeyInfo(vk, 0) }
    end

    # The sequence begun so far, which the host's status bar shows while there is one; the text
    # is cleared only when it was shown, so that otherwise it stays the host's.
    def pending_now(presses)
      @pending = presses
      return if presses.empty? && !@status_shown
      @status_shown = !presses.empty?
      text = @status_shown ? PendingKeys.status_text(presses, @bindings.values, @sequences, @status_width) : ''
      ::Sketchup.status_text = text if defined?(::Sketchup) && ::Sketchup.respond_to?(:status_text=)
    end

    # A command that raises is reported; its keys stay taken.
    def run(binding)
      binding.receiver.__send__(binding.method_name)
    rescue StandardError, ScriptError => e
      $stderr.puts "TapWire keyboard commands: the command of '#{binding.key_text}' " \
                   "(#{binding.method_name}) raised #{e.class}: #{e.message}\n\t" +
                   (e.backtrace || []).first(10).join("\n\t")
    end
  end
end
