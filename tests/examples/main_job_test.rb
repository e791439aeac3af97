# Runs the example plugin folder in a host of its own, as the main job does, and checks that the
# example plugin saw and did what a user of it expects.
require 'minitest/autorun'
require 'open3'

class MainJobTest < Minitest::Test
  HOST = File.readlink('/proc/self/exe')
  EXAMPLES = File.expand_path('../../examples/plugins', __dir__)

  def run_main_job
    Open3.popen3(HOST, '--plugins', EXAMPLES, '--quit-after', '3') do |stdin, out, err, waiter|
      stdin.close
      readers = [out, err].map { |stream| Thread.new { stream.read } }
      unless waiter.join(60)
        Process.kill(:KILL, waiter.pid)
        flunk 'the main job did not end by itself'
      end
      readers.map(&:value) + [waiter.value.exitstatus]
    end
  end

  def test_the_example_plugin_echoes_the_session_and_runs_its_menu_command
    out, err, status = run_main_job
    assert_equal 0, status, err
    [
      /^TapWire 1\.2\.25 2009\/01\/12 loaded$/,
      /^key down VK_H \(H\) modifiers 4$/,
      /^timer: 'Edit\/Copy' is mirror item 4447; running it$/,
      /^key down VK_F2 \(\{F2\}\) modifiers 0$/,
      /^left button at 40, 30 in the view, modifiers 0$/,
      /^menu command \d+ "&Copy\\tCtrl\+C"$/,
      /^the host ran commands \["Edit\/Copy", "Edit\/Copy"\]$/
    ].each { |line| assert_match line, out }
  end
end
