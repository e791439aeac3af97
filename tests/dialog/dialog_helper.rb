# Shared by the keyboard configuration scripts: loads the extension from a folder of the
# script's own (the user command file lives beside the library, so each script gets a file of
# its own), writes user command files, and drives the open dialog with real X input.
#
# ARGV: the folder for artifacts, the window_screenshot program.
require 'minitest/autorun'
require 'fileutils'

ARTIFACTS_DIR, SCREENSHOT_TOOL = ARGV.shift(2)
DIALOG_TITLE = 'User Keyboard Commands'
# The X programs of the build machine: ctest gives their paths, since the Windows test host
# (under Wine) does not search the build machine's PATH.
XDOTOOL = ENV.fetch('TAPWIRE_XDOTOOL', 'xdotool')
XPROP = ENV.fetch('TAPWIRE_XPROP', 'xprop')
X_PROGRAM_TIMEOUT = 30
WINE_START = File.join(ENV.fetch('SystemRoot', 'C:/windows'), 'system32', 'start.exe')

# Requires a copy of the extension in a folder named after the script; the user command file
# is then in that folder's "TapWire" folder.
def require_extension_copy(script)
  folder = File.join(Dir.pwd, "extension-#{File.basename(script, '.rb')}")
  FileUtils.rm_rf(folder)
  FileUtils.mkdir_p(folder)
  FileUtils.cp(File.join(TestHost.ext_dir, 'TapWire.so'), folder)
  require File.join(folder, 'TapWire.so')
  File.join(folder, 'TapWire', 'UserKBCommands.rb')
end

# A user command file as the dialog wrote it before its method names had a prefix, binding each
# [menu path, key text] pair: such files must still load and read.
def user_command_file(bindings)
  method = ->(path) { path.gsub(/[^A-Za-z0-9_]/, '_') }
  lines = ['# This file is produced and overwritten by the TapWire user command dialog.',
           '# Any manual additions or changes will be lost, and may crash TapWire.',
           ' ', 'class UserKbCommandDefinitions', ' ']
  registrations = []
  bindings.each do |path, key|
    registration = '        #@kbJockey.RegisterCommand("' + key + '", self, :' + method.(path) + ');'
    lines.push("    def #{method.(path)}", '        @kbJockey.TWSendMenuAction("' + path + '");',
               '    end', registration, ' ')
    registrations << registration.sub('#', '')
  end
  lines.push('    def initialize(kbJockeyObj)', '        @kbJockey = kbJockeyObj',
             '        RegisterAllUserCommands();', '    end # initialization', ' ',
             '    def RegisterAllUserCommands()', *registrations,
             '    end # RegisterAllUserCommands', ' ', 'end # class UserKbCommandDefinitions')
  lines.map { |line| "#{line}\r\n" }.join
end

def write_user_command_file(path, bindings)
  FileUtils.mkdir_p(File.dirname(path))
  File.binwrite(path, user_command_file(bindings))
end

# The key texts and method names the file registers, in order.
def registrations_in(text)
  text.scan(/^        @kbJockey\.RegisterCommand\("([^"]*)", self, :(\w+)\);\r$/)
end

# The X window of the open dialog, nil when there is none.
def dialog_window
  xdotool_output('search', '--onlyvisible', '--name', "^#{DIALOG_TITLE}$").split.first
end

# Whether the dialog is on the screen once its call has returned. Windows asks the system's
# window list: there, an X program run through the build machine's shell after the dialog has
# closed made every later dialog close as soon as one ran inside it.
def dialog_shown?
  return !dialog_window.nil? unless Gem.win_platform?
  TestHost.top_windows.any? { |_, title, _| title == DIALOG_TITLE }
end

def xdotool(*args)
  x_program(XDOTOOL, *args)[1] or raise "xdotool #{args.join(' ')} failed"
end

def xdotool_output(*args)
  x_program(XDOTOOL, *args)[0]
end

# Runs an X program of the build machine without a shell (the Windows one would take the
# quotes as part of the arguments); gives what it printed and whether it succeeded. A Windows
# program under Wine can neither wait for a program of the build machine nor read its output
# through a pipe, so there the build machine's shell writes both to files, waited for here.
# Wine's start program starts the shell: a Unix program that the script's own process starts
# leaves its process information unwritten, and Ruby then closes whatever handle the stack held
# in its place (a handle of the dialog's loop, which made the next dialog close as soon as it
# opened).
def x_program(program, *args)
  args = args.map(&:to_s)
  return [IO.popen([program, *args], &:read), $?.success?] unless Gem.win_platform?
  out = File.join(Dir.pwd, 'x-program.out')
  status = "#{out}.status"
  [out, status].each { |file| File.delete(file) if File.exist?(file) }
  system(WINE_START, '/unix', '/bin/sh', '-c',
         'o=$1; s=$2; shift 2; "$@" > "$o"; echo $? > "$s.new"; mv "$s.new" "$s"', 'sh',
         *[out, status].map { |file| file.sub(/\A[A-Za-z]:/, '') }, program, *args)
  deadline = Time.now + X_PROGRAM_TIMEOUT
  sleep 0.02 until File.exist?(status) || Time.now > deadline
  return ['', false] unless File.exist?(status)
  [File.read(out), File.read(status).strip == '0']
end

# What the X server records of the window: its place, its size and the minimum size the
# toolkit asked for.
def window_sizes(window)
  geometry = xdotool_output('getwindowgeometry', '--shell', window)
  hints = x_program(XPROP, '-id', window, 'WM_NORMAL_HINTS')[0]
  minimum = hints.match(/program specified minimum size: (\d+) by (\d+)/)&.captures&.map(&:to_i)
  { position: [geometry[/X=(-?\d+)/, 1].to_i, geometry[/Y=(-?\d+)/, 1].to_i],
    size: [geometry[/WIDTH=(\d+)/, 1].to_i, geometry[/HEIGHT=(\d+)/, 1].to_i],
    minimum: minimum }
end

# The dialog's place, its size and the minimum size the toolkit asked for, as the windowing
# system keeps them: asked for in one step, given by the proc returned, called in a later one.
# X records all three on the window. Win32 keeps the minimum with the window's owner, the
# script's own thread, which answers only once the step has returned to the dialog's loop; the
# Windows form of the screenshot tool asks meanwhile. There the place and size include the frame,
# as the toolkit's do, and the minimum is of the client area, as X's is.
def request_dialog_sizes(window)
  unless Gem.win_platform?
    sizes = window_sizes(window)
    return -> { sizes }
  end
  out = File.join(Dir.pwd, 'dialog-sizes.out')
  File.delete(out) if File.exist?(out)
  pid = spawn(SCREENSHOT_TOOL, '--sizes', DIALOG_TITLE, out: out)
  lambda {
    Process.wait(pid)
    raise "no sizes of the window titled #{DIALOG_TITLE}" unless $?.success?
    x, y, width, height, min_width, min_height = File.read(out).split.map(&:to_i)
    { position: [x, y], size: [width, height], minimum: [min_width, min_height] }
  }
end

def save_screenshot(window, name)
  return unless ARTIFACTS_DIR && SCREENSHOT_TOOL
  FileUtils.mkdir_p(ARTIFACTS_DIR)
  path = File.join(ARTIFACTS_DIR, name)
  # The Windows form of the tool knows the window by its title, as Win32 has no X window ids.
  target = Gem.win_platform? ? DIALOG_TITLE : window
  system(SCREENSHOT_TOOL, target, path) or raise "no screenshot of window #{window}"
  path
end

class DialogTest < Minitest::Test
  # The keys that make the root of the dialog's tree the item the arrows move from. The
  # toolkit's own tree (GTK) starts there; the native tree of Windows starts with no item to move
  # from, and the user picks the root by typing the first letter of its label, which the tree's
  # incremental search selects.
  TO_TREE_ROOT = Gem.win_platform? ? %w[m].freeze : [].freeze

  # Seconds between the steps, so that the toolkit has handled one step's input before the next.
  STEP_DELAY = 0.4
  # How often the first step looks for the dialog, and how long the dialog may take to appear
  # and, after the last step, to close, on a busy machine.
  POLL_DELAY = 0.1
  OPEN_TIMEOUT = 30
  CLOSE_TIMEOUT = 30

  def setup
    @object = TapWire.new
    @object.TWGetMenuID('Edit/Copy')
    FileUtils.rm_rf(File.dirname(USER_COMMAND_FILE))
    TestHost.activate_host
    TestHost.pump
    TestHost.clear_log
  end

  def teardown
    @object.TWRemoveObject(@object)
  end

  # Runs TWCmdKeyConfig (or the block, which opens the dialog another way) while the steps
  # drive the dialog from TestHost.after blocks, one after another. The first step waits until the dialog is on the screen and gives it the keyboard,
  # as a window manager would. A failing step, or a dialog still open long after the last step,
  # is closed with a click on Cancel, and the failure is raised once the call has returned.
  def run_dialog(*steps)
    @window = nil
    @step_error = nil
    @steps_run = 0
    @running = true
    opening_deadline = Time.now + OPEN_TIMEOUT
    TestHost.after(POLL_DELAY) { wait_for_dialog(steps, opening_deadline) }
    result = block_given? ? yield : @object.TWCmdKeyConfig
    @running = false
    raise @step_error if @step_error
    raise "the dialog closed after #{@steps_run} of #{steps.size} steps" if @steps_run < steps.size
    result
  end

  # As a window manager would. On Windows the system activates the modal dialog it shows, and
  # Wine hands its X window the focus itself.
  def give_focus(window)
    xdotool('windowfocus', '--sync', window) unless Gem.win_platform?
  end

  def keys(*names)
    xdotool('key', '--delay', 40, *names)
  end

  private

  # The dialog is mapped some time after the call began, later still on a loaded machine; the
  # first step waits a step's delay more, for the toolkit to handle the mapping.
  def wait_for_dialog(steps, deadline)
    return unless @running
    @window = dialog_window
    if @window
      TestHost.after(STEP_DELAY) { run_step(steps, 0) }
    elsif Time.now < deadline
      TestHost.after(POLL_DELAY) { wait_for_dialog(steps, deadline) }
    else
      @step_error = RuntimeError.new("the dialog did not open within #{OPEN_TIMEOUT} s")
    end
  end

  # A step left waiting when the dialog closed early is dropped: its keys would reach the next
  # dialog, another test's.
  def run_step(steps, index)
    return unless @running
    give_focus(@window) if index.zero?
    instance_exec(&steps[index])
    @steps_run = index + 1
  rescue StandardError, Minitest::Assertion => e
    @step_error = e
    click_cancel
  else
    if index + 1 < steps.size
      TestHost.after(STEP_DELAY) { run_step(steps, index + 1) }
    else
      TestHost.after(CLOSE_TIMEOUT) { close_forgotten_dialog }
    end
  end

  # Blocks outlive the call that scheduled them; this one acts only while that call runs.
  def close_forgotten_dialog
    return unless @running && dialog_window
    @step_error = RuntimeError.new("the dialog was still open #{CLOSE_TIMEOUT} s after the last step")
    click_cancel
  end

  # The Cancel button sits in the right half of the bottom row.
  def click_cancel
    return unless @window && dialog_window
    width, height = window_sizes(@window)[:size]
    xdotool('mousemove', '--window', @window, (width * 0.72).to_i, height - 35, 'click', 1)
  end
end
