# What the host's status bar says while a key sequence is pending: the keys typed so far, then
# each key that may follow with what it runs, as "c… e Edit/Copy · x Edit/Cut".
module TapWireKeyboard
  module PendingKeys
    ELLIPSIS = "\u2026".freeze
    SEPARATOR = " \u00b7 ".freeze
    PAUSE = '(pause)'.freeze

    # A method block of the user command file: its method runs the menu path it quotes.
    METHOD_BLOCK = /^[ \t]*def[ \t]+(\w+)[ \t]*\r?\n[ \t]*@kbJockey\.TWSendMenuAction\("((?:\\.|[^"\\])*)"\)/.freeze

    module_function

    # {method name => menu path} of the method blocks of a user command file's source.
    def menu_paths(source)
      source.scan(METHOD_BLOCK).map { |name, quoted| [name.to_sym, quoted.gsub(/\\([\\"#])/, '\1')] }.to_h
    end

    # The text for the presses typed so far, cut to width characters. Each key that goes on to
    # a binding is named with the keys after it and the binding's label, ordered by those keys;
    # a binding the presses already complete, which runs after the pause, comes last.
    def status_text(pending, bindings, sequences, width)
      entries = continuations(pending, bindings, sequences).sort.map { |keys, label| "#{keys} #{label}" }
      completed = sequences.complete(pending)
      entries << "#{PAUSE} #{completed.label}" if completed
      cut("#{key_names(pending)}#{ELLIPSIS} #{entries.join(SEPARATOR)}", width)
    end

    # [key names after the pending ones, label] of every sequence that continues them, for the
    # binding that wins the sequence.
    def continuations(pending, bindings, sequences)
      bindings.flat_map do |binding|
        binding.sequences.select do |sequence|
          sequence.size > pending.size && sequence.first(pending.size) == pending &&
            sequences.complete(sequence).equal?(binding)
        end.map { |sequence| [key_names(sequence.drop(pending.size)), binding.label] }
      end.uniq
    end

    # The presses as a key text writes them: 'ce', 'c5 (numpad)'.
    def key_names(presses)
      presses.map { |vk, _| key_name(vk) }.join
    end

    # A sequence holds only letters, digits and the keypad's keys.
    def key_name(vk)
      return vk.chr.downcase if (0x41..0x5A).cover?(vk) || (0x30..0x39).cover?(vk)
      KeyTexts::NUMPAD_KEYS.key(vk) + KeyTexts::NUMPAD_SUFFIX
    end

    def cut(text, width)
      return text if text.size <= width
      text[0, [width - 1, 0].max] + ELLIPSIS
    end
  end
end
