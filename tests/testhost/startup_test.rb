# Starts hosts of their own, with the start-up variants and with scripts and plugins whose
# outcome must show in the exit status.
require_relative 'helper'
require_relative 'main_job_lines'
require_relative '../stand_in_only'
require 'json'
require 'rbconfig'

class StartupTest < Minitest::Test
  include HostRuns
  HOST = TestHost.program
  FIXTURES = File.join(__dir__, 'fixtures')
  # The plugins folder the build assembles: the keyboard-commands extension and the examples.
  PLUGINS = File.expand_path('../plugins', File.dirname(HOST))
  DEFAULT_BAR = %w[&File &Edit &View &Camera &Draw &Tools &Window &Plugins &Help].freeze

  def fixture(name)
    File.join(FIXTURES, name)
  end

  # The hosts start without RubyGems: under Wine loading it costs about two seconds of each
  # host's start (its files are looked up one by one through the Wine server), five times the
  # rest of the start, and none of what these hosts show depends on it. Minitest, the one gem
  # their scripts use, comes by its folder, without the plugins that only RubyGems finds.
  MINITEST = File.dirname($LOAD_PATH.resolve_feature_path('minitest').last)
  HOST_ENV = { 'RUBYOPT' => '--disable-gems', 'RUBYLIB' => MINITEST, 'MT_NO_PLUGINS' => '1' }.freeze

  def host_env
    HOST_ENV
  end

  # Runs hosts that take no input at once, each as run_host does, and returns their results in
  # order. A host start costs about a second under Wine, most of it the interpreter's; hosts that
  # neither type nor click cannot take one another's input on Wine's shared desktop, and on the
  # stand-in every process has a desktop of its own. Hosts that take input run one at a time.
  def run_hosts(arg_lists)
    threads = arg_lists.map do |args|
      Thread.new { run_host(*args) }.tap { |thread| thread.report_on_exception = false }
    end
    threads.map(&:value)
  end

  # Each distinct start-up is probed once for all tests: the probe's facts depend on its options
  # alone. A start-up option that needs the stand-in ends the host at once, naming the facility.
  PROBES = {}

  def probe(*options)
    PROBES[options] ||= begin
      out, err, status = run_host(*options, fixture('probe.rb'))
      missing = err[/NotImplementedError: (.*)/, 1]
      raise NotImplementedError, missing if status == 2 && missing
      assert_equal 0, status, err
      JSON.parse(out.lines.last)
    end
  end

  # The scripts' ARGV and the start of the load path of hosts started at once.
  def paths(*option_lists, argv: [])
    run_hosts(option_lists.map { |options| [*options, fixture('paths.rb'), '--', *argv] }).map do |out, err, status|
      assert_equal 0, status, err
      JSON.parse(out.lines.last)
    end
  end

  VARIANTS = [
    [[], { 'windows' => [['Untitled - SketchUp', 'host']], 'view_class' => 'AfxFrameOrView90su' }],
    [['--title', 'Untitled - Other'], { 'windows' => [['Untitled - Other', 'host']] }],
    [['--no-view'], { 'view_class' => nil, 'double_click' => false }],
    [['--view-class', 'AfxFrameOrView90suLonger'], { 'view_class' => 'AfxFrameOrView90suLonger', 'double_click' => true }],
    [['--no-menu'], { 'menu' => nil }],
    [['--second-host-window'], { 'windows' => [['Untitled - SketchUp', 'host'], ['Second - SketchUp', 'host']] }],
    [['--foreign-host-window'], { 'windows' => [['Foreign - SketchUp', 'other'], ['Untitled - SketchUp', 'host']] }],
  ].freeze
  FAILED_HOOK_VARIANTS = [
    [['--fail-hook', 'keyboard'], { 'hooks_install' => [false, true], 'own_hooks' => [true, true] }],
    [['--fail-hook', 'mouse'], { 'hooks_install' => [true, false], 'own_hooks' => [true, true] }],
  ].freeze

  def assert_variants(variants)
    variants.each do |options, expected|
      facts = probe(*options)
      expected.each do |key, value|
        message = "#{options.inspect}: #{key}"
        value.nil? ? assert_nil(facts[key], message) : assert_equal(value, facts[key], message)
      end
    end
  end

  def test_the_start_up_variants_start_as_described
    assert_variants(VARIANTS)
    stand_in_only { assert_variants(FAILED_HOOK_VARIANTS) }
  end

  def test_the_default_host_has_the_applications_menu_bar_its_hooks_and_a_double_clicking_view
    facts = probe
    assert_equal DEFAULT_BAR, facts['menu'].map(&:first)
    assert_equal [true, true], facts['hooks_install']
    assert_equal [true, true], facts['own_hooks']
    assert_equal true, facts['double_click']
    assert_empty facts['ctrl_k']
  end

  def test_a_menu_file_gives_the_tree_its_states_and_its_shortcuts
    facts = probe('--menu', fixture('menu.txt'))
    more = [['&Sphere', ['grayed']], ['Cone', %w[disabled checked]], ['C:\\temp\\Solid', []]]
    assert_equal [['&Shapes', [["&Cube\tCtrl+K", ['checked']], '-', ['&More', more]]], ['Extras', []]],
                 facts['menu']
    assert_equal ['Shapes/Cube'], facts['ctrl_k']
  end

  def test_argv_holds_only_what_follows_the_double_dash
    facts, = paths(['--no-view'], argv: ['-n', 'test_x'])
    assert_equal ['-n', 'test_x'], facts['argv']
  end

  def test_the_load_path_starts_with_the_extension_folder_then_the_plugin_folder
    default_ext = File.expand_path('../ext', File.dirname(HOST))
    cases = [[[], default_ext], [['--ext-dir', FIXTURES], FIXTURES], [['--ext-dir', 'no/such'], File.expand_path('no/such')]]
    *firsts, plugins = paths(*cases.map(&:first), ['--plugins', fixture('plugins')])
    cases.zip(firsts).each do |(options, ext), facts|
      assert_equal ext, File.expand_path(facts['load_path'].first), options.inspect
    end
    assert_equal [default_ext, fixture('plugins')], plugins['load_path'].map { |folder| File.expand_path(folder) }
  end

  # [scripts, exit status, what the output shows, what it must not show]
  STATUSES = [
    [%w[passing_autorun.rb], 0, /1 runs, 1 assertions, 0 failures/],
    [%w[failing_autorun.rb], 1, /1 failures/],
    [%w[passing_explicit_run.rb], 0, /0 failures/],
    [%w[failing_explicit_run.rb], 1, /1 failures.*tests failed/m],
    [%w[raising_script.rb], 1, /raised on purpose \(RuntimeError\)/],
    [%w[exiting_script.rb], 3, //],
    [%w[marker.rb passing_autorun.rb], 0, /marker ran.*0 failures/m],
    [%w[raising_script.rb marker.rb], 1, /raised on purpose/, /marker ran/],
  ].freeze

  def test_the_exit_status_is_that_of_the_scripts
    results = run_hosts(STATUSES.map { |scripts, _| scripts.map { |name| fixture(name) } })
    STATUSES.zip(results).each do |(scripts, status, shown, hidden), (out, err, exit_status)|
      assert_equal status, exit_status, "#{scripts.inspect}\n#{out}#{err}"
      assert_match shown, out + err, scripts.inspect
      refute_match hidden, out + err, scripts.inspect if hidden
    end
  end

  # Neither host takes input, so they start together.
  def test_plugins_load_in_name_order_and_without_scripts_the_host_runs_until_quit
    (out, err, status), (quit_out, quit_err, quit_status) =
      run_hosts([['--plugins', fixture('plugins'), fixture('marker.rb')], ['--plugins', fixture('quitting_plugin')]])
    assert_equal 0, status, err
    assert_match(%r{plugin .*[/\\]a_raises\.rb raised:.*plugin failed on purpose}m, err,
                 'a plugin that raises is reported and does not stop the host')
    assert_equal ['b_prints loaded after a_raises', 'marker ran with ARGV []'], out.lines.map(&:chomp)
    assert_equal [0, "at_exit ran\n"], [quit_status, quit_out], quit_err
    assert_match(/after block raised:.*failed on purpose/m, quit_err,
                 'a failing block of a plugin is reported and the loop goes on')
  end

  def test_without_scripts_the_host_runs_until_its_main_window_closes
    out, err, status = run_host('--plugins', fixture('closing_plugin'))
    assert_equal [0, "at_exit ran\n"], [status, out], err
  end

  # The example plugin echoes the stand-in user's session and runs Edit/Copy by its path; the
  # keyboard-commands extension runs it for the sequence c, e and gives back c, x.
  def test_the_main_job_runs_the_example_plugins_and_exits_by_itself
    out, err, status = run_host('--plugins', PLUGINS, '--quit-after', '3')
    assert_equal 0, status, err
    MAIN_JOB_LINES.each { |line| assert_match line, out }
  end

  # Windows has no signals between processes. Ruby's Process.kill refuses TERM there, sends INT
  # as a console control event, which reaches only a process group made for it on the sender's
  # console (the error it gives otherwise depends on whether the run has a terminal), and ends a
  # process for KILL by terminating it with a plain exit status.
  WINDOWS = RbConfig::CONFIG['host_os'].match?(/mingw|mswin/)

  def require_sendable(signal)
    raise NotImplementedError, "SIG#{signal} sent by another process" if WINDOWS && signal != :KILL
  end

  def signal_that_ended(status)
    raise NotImplementedError, 'the signal that ended a process' if WINDOWS

    status.termsig
  end

  # [what the plugin leaves open, whether the host is still held after the limit]. The host's
  # quit at the limit ends a menu loop, which hands it on, and on Windows the toolkit's dialog,
  # which drops it: the host ends once the dialog has closed. The toolkit's dialog on the stand-in
  # keeps the quit for its own loop and stays open, as does a callback that never returns; the
  # host is then ended a few seconds after the limit, before its scripts' at_exit.
  HELD = [
    [['menu'], false],
    [['dialog closed at', '2'], false],
    [['dialog'], !WINDOWS],
    [['busy'], true],
  ].freeze
  ENDED_AT_ONCE = /not ended 5 s after the time limit.*ending at once/m

  def test_the_time_limit_ends_the_host_whatever_is_open
    HELD.each do |argv, held|
      out, err, status = run_host('--plugins', fixture('holding_plugin'), '--quit-after', '1', '--', *argv)
      assert_equal held ? [124, ''] : [0, "at_exit ran\n"], [status, out], "#{argv.inspect}\n#{err}"
      held ? assert_match(ENDED_AT_ONCE, err, argv.inspect) : refute_match(ENDED_AT_ONCE, err, argv.inspect)
    end
  end

  # Starts a host, waits for the line "ready" (which arrives only when the host's $stdout writes
  # through), sends it the signal and returns what it wrote and its status.
  def signal_host(signal, *args, seconds: 30)
    require_sendable(signal)
    Open3.popen3(HOST_ENV, HOST, *args) do |stdin, out, err, waiter|
      stdin.close
      errors = Thread.new { err.read }
      begin
        assert IO.select([out], nil, nil, seconds), "testhost #{args.join(' ')} wrote nothing"
        assert_equal "ready\n", out.gets
        Process.kill(signal, waiter.pid)
        assert waiter.join(seconds), "testhost #{args.join(' ')} did not end after SIG#{signal}"
      ensure
        kill_host(waiter)
        errors.join
      end
      [out.read, errors.value, waiter.value]
    end
  end

  # In the host's own loop (a plugin waits) and in a script's pump: the window closes, at_exit
  # runs, and the status tells the signal.
  def test_sigint_and_sigterm_close_the_host_and_run_at_exit
    stand_in_only do
      [['--plugins', fixture('signal_plugin')], [fixture('signal_script.rb')]].each do |args|
        [[:INT, 130], [:TERM, 143]].each do |signal, status|
          out, err, exit = signal_host(signal, *args)
          assert_equal [status, "at_exit ran, main window closed\n"], [exit.exitstatus, out], "#{args} SIG#{signal}\n#{err}"
          assert_equal "waiting on stderr\n", err, "#{args} SIG#{signal}"
        end
      end
    end
  end

  def test_output_written_before_a_kill_arrives
    out, err, exit = signal_host(:KILL, '--plugins', fixture('signal_plugin'))
    assert_equal ['', "waiting on stderr\n"], [out, err]
    stand_in_only { assert_equal :KILL, Signal.signame(signal_that_ended(exit)).to_sym }
  end

  def test_a_host_that_cannot_start_says_why
    cases = [
      [['--bogus'], /unknown option --bogus/],
      [['--fail-hook', 'joystick'], /keyboard or mouse/],
      [['--quit-after', 'soon'], /number of seconds/],
      [['--quit-after', 'nan'], /number of seconds/],
      [['--quit-after', '1e9'], /number of seconds/],
      [['--menu', fixture('bad_menu.txt')], /bad_menu\.txt:3: indent by two spaces/],
      [['--menu', fixture('missing.txt')], /missing\.txt: cannot be read/],
      [['--plugins', fixture('missing')], /no plugin folder/],
    ]
    results = run_hosts(cases.map { |options, _| [*options, fixture('marker.rb')] })
    cases.zip(results).each do |(options, message), (_, err, status)|
      assert_equal 2, status, options.inspect
      assert_match message, err
    end
  end
end
