# The Windows test host under Wine, run by the build machine's Ruby: with the assembled plugins
# folder (the example plugins and the keyboard-commands extension) it runs the main job to the
# end and prints the same lines as on Linux.
require 'minitest/autorun'
require 'open3'
require_relative '../testhost/main_job_lines'

class WindowsMainJobTest < Minitest::Test
  def test_the_main_job_runs_the_plugins_and_exits_by_itself
    command = [ENV.fetch('TW_EMULATOR'), ENV.fetch('TW_HOST'), '--plugins', ENV.fetch('TW_PLUGINS'),
               '--quit-after', '3']
    out, err, status = Open3.capture3(*command)
    assert_equal 0, status.exitstatus, err
    # The standard output of a Windows program is in text mode: its lines end with CR LF.
    lines = out.gsub("\r\n", "\n")
    MAIN_JOB_LINES.each { |line| assert_match line, lines }
  end
end
