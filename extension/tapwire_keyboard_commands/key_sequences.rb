# Which bindings a run of key presses completes, and which it is still the beginning of.
module TapWireKeyboard
  # sequences: every sequence of key presses the key text stands for (KeyTexts.sequences);
  # label: what the status bar says the binding runs.
  Binding = Struct.new(:key_text, :receiver, :method_name, :sequences, :label)

  class KeySequences
    # Of two bindings with one sequence, the one registered first keeps it.
    def initialize(bindings)
      @complete = {}
      @prefixes = {}
      bindings.each do |binding|
        binding.sequences.each do |sequence|
          @complete[sequence] ||= binding
          (1...sequence.size).each { |length| @prefixes[sequence.first(length)] = true }
        end
      end
    end

    # The binding the presses complete, or nil.
    def complete(presses)
      @complete[presses]
    end

    # Whether a longer sequence begins with the presses.
    def prefix?(presses)
      @prefixes.key?(presses)
    end

    def begins?(presses)
      prefix?(presses) || !complete(presses).nil?
    end

    # [binding, length] of the longest run at the start of the presses that completes a
    # binding; nil when none does.
    def longest_complete(presses)
      presses.size.downto(1) do |length|
        binding = complete(presses.first(length))
        return [binding, length] if binding
      end
      nil
    end
  end
end
