# What a person sees of the host where a real Win32 shows its windows (the Windows test host
# under Wine): the view's grid and axes, the toolbar's buttons in the state of their commands,
# the status bar's text. The stand-in shows no window, so there is nothing to look at there.
# The screenshot is kept with the build's artifacts.
#
# ARGV: the folder for artifacts, the window_screenshot program.
require_relative 'helper'
require 'fileutils'
require 'zlib'

ARTIFACTS_DIR, SCREENSHOT_TOOL = ARGV.shift(2)
MAIN_TITLE = 'Untitled - SketchUp'.freeze

# The pixels of a PNG as window_screenshot writes it: 8-bit RGB, every row of filter type 0.
class Screenshot
  def initialize(path, origin)
    data = File.binread(path)
    @width = data[16, 4].unpack1('N')
    @origin = origin
    chunks = []
    at = 8
    while at < data.size
      length, type = data[at, 8].unpack('Na4')
      chunks << data[at + 8, length] if type == 'IDAT'
      at += 12 + length
    end
    @pixels = Zlib::Inflate.inflate(chunks.join)
  end

  # [red, green, blue] at a point of the screen.
  def at(x, y)
    column = x - @origin[0]
    row = y - @origin[1]
    @pixels[row * (1 + 3 * @width) + 1 + 3 * column, 3].unpack('C3')
  end

  # The pixels of a rectangle of the screen.
  def area(left, top, right, bottom)
    (top...bottom).flat_map { |y| (left...right).map { |x| at(x, y) } }
  end
end

class PaintingTest < HostTest
  BUTTON_STEP = 88
  BUTTON_SIZE = [84, 28].freeze
  BUTTONS = %w[Select Line Rectangle Push/Pull Orbit Pan Zoom Axes Sections Perspective Redo].freeze

  def setup
    skip 'the stand-in shows no window: nothing is painted' unless Gem.win_platform?
    super
    Sketchup.status_text = ''
  end

  def screenshot(name)
    FileUtils.mkdir_p(ARTIFACTS_DIR)
    TestHost.pump(0.3)
    path = File.join(ARTIFACTS_DIR, name)
    sizes_file = File.join(ARTIFACTS_DIR, 'testhost_window_sizes.txt')
    run_while_pumping(SCREENSHOT_TOOL, '--sizes', MAIN_TITLE, out: sizes_file) or raise "no place of #{MAIN_TITLE}"
    sizes = File.read(sizes_file).split.map(&:to_i)
    system(SCREENSHOT_TOOL, MAIN_TITLE, path) or raise "no screenshot of #{MAIN_TITLE}"
    Screenshot.new(path, sizes.first(2))
  end

  # The program asks the host's window for its minimum size, which the host answers only while
  # its messages are dispatched.
  def run_while_pumping(*command)
    pid = spawn(*command)
    TestHost.pump(0.05) until Process.wait(pid, Process::WNOHANG)
    $?.success?
  end

  # Inside a button, clear of its edge, in screen coordinates.
  def button_inside(label)
    x, y = TestHost.client_origin(TestHost.toolbar_window)
    left = x + 8 + BUTTON_STEP * BUTTONS.index(label)
    top = y + 4
    [left + 3, top + 3, left + BUTTON_SIZE[0] - 3, top + BUTTON_SIZE[1] - 3]
  end

  def darkest(pixels)
    pixels.map(&:sum).min
  end

  def test_the_view_shows_a_light_grid_and_the_red_and_green_axes
    shot = screenshot('testhost_window.png')
    x, y = TestHost.view_origin
    background = shot.at(x + 5, y + 5)
    assert background.all? { |channel| channel > 200 }, "a light background, not #{background}"
    assert_operator shot.at(x + 32, y + 5).sum, :<, background.sum, 'a grid line'
    red = shot.at(x + 100, y + 544)
    green = shot.at(x + 192, y + 100)
    assert_operator red[0], :>, red[1] + red[2], "the red axis: #{red}"
    assert_operator green[1], :>, green[0] + green[2], "the green axis: #{green}"
  end

  # A checked command's button is pressed in and changes with the command; a grayed one's
  # label is gray where an enabled one's is black.
  def test_the_toolbar_buttons_show_the_state_of_their_commands
    shot = screenshot('testhost_toolbar.png')
    face = ->(s, label) { s.at(*button_inside(label).first(2)) }
    refute_equal face.(shot, 'Line'), face.(shot, 'Axes'), 'Axes is checked, Line is not'
    TestHost.set_menu_state('View/Axes', :enabled)
    shot = screenshot('testhost_toolbar.png')
    assert_equal face.(shot, 'Line'), face.(shot, 'Axes'), 'Axes unchecked'
    assert_operator darkest(shot.area(*button_inside('Redo'))), :>, darkest(shot.area(*button_inside('Line'))) + 100,
                    'the grayed Redo has a gray label'
  ensure
    TestHost.set_menu_state('View/Axes', :checked)
  end

  def test_the_status_bar_shows_its_text_until_it_is_cleared
    x, y = TestHost.client_origin(TestHost.main_window)
    text_area = [x + 6, y + 768 + 4, x + 300, y + 768 + 20]
    Sketchup.status_text = "c\u2026 e Edit/Copy \u00b7 x Edit/Cut"
    shown = darkest(screenshot('testhost_status_bar.png').area(*text_area))
    Sketchup.status_text = ''
    cleared = screenshot('testhost_status_bar_cleared.png').area(*text_area)
    assert_operator shown, :<, 200, 'dark text'
    assert_equal [cleared.first], cleared.uniq, 'the cleared bar is one colour'
  end
end
