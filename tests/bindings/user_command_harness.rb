# Loads a generated user command file the way a user's script does, with an object that
# records what the file hands it, and prints what the file defined and ran. Texts are printed
# as hex of their bytes so that any character survives the trip back to the test.
path = File.expand_path(ARGV.fetch(0))

class Jockey
  attr_reader :registrations, :actions

  def initialize
    @registrations = []
    @actions = []
  end

  def RegisterCommand(key_text, receiver, method)
    @registrations << [key_text, receiver, method]
  end

  def TWSendMenuAction(menu_path)
    @actions << menu_path
  end
end

def hex(text)
  text.b.unpack1('H*')
end

# Ruby itself calls these hooks when the file defines its class and methods.
DEFINITION_HOOKS = %i[inherited method_added].freeze
ran = []
trace = TracePoint.new(:call, :c_call) do |tp|
  next unless tp.path == path
  next if tp.event == :c_call && DEFINITION_HOOKS.include?(tp.method_id)
  ran << "#{tp.event} #{tp.method_id}"
end

constants = Object.constants
globals = global_variables.map(&:to_s)
jockey = Jockey.new
definitions = nil
trace.enable do
  load path
  ran << 'loaded'
  definitions = UserKbCommandDefinitions.new(jockey)
  ran << (['created'] + jockey.actions.map { |a| hex(a) }).join(' ')
  jockey.registrations.each do |_key_text, receiver, method|
    before = jockey.actions.size
    receiver.public_send(method)
    ran << "sent #{method} #{jockey.actions[before..].map { |a| hex(a) }.join(' ')}"
    ran << 'receiver is not the definitions object' unless receiver.equal?(definitions)
  end
end

puts "constants #{(Object.constants - constants).sort.join(' ')}"
puts "globals #{(global_variables.map(&:to_s) - globals).sort.join(' ')}"
methods = UserKbCommandDefinitions.instance_methods(false) +
          UserKbCommandDefinitions.private_instance_methods(false)
puts "methods #{methods.map(&:to_s).sort.join(' ')}"
puts "class methods #{UserKbCommandDefinitions.singleton_methods(false).sort.join(' ')}"
state = definitions.instance_variables + UserKbCommandDefinitions.instance_variables +
        UserKbCommandDefinitions.class_variables
puts "state #{state.map(&:to_s).sort.join(' ')}"
jockey.registrations.each { |key_text, _receiver, method| puts "register #{hex(key_text)} #{method}" }
ran.each { |line| puts "ran #{line}" }
