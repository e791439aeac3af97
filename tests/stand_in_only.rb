# On real Win32 (the Windows test host under Wine) the facilities that only the stand-in has,
# such as the count of another's hooks, raise NotImplementedError naming themselves. A test
# that needs one is skipped there with that name; its assertions stay as they are.
#
# Where Wine itself departs from what the Win32 documentation promises, the case is skipped on
# Wine alone (TAPWIRE_ON_WINE, which the build's Wine runner sets), with the documented
# behaviour as its reason; on Windows and on the stand-in it runs as it is.
require 'minitest'

module StandInOnly
  def stand_in_only
    yield
  rescue NotImplementedError => e
    skip "needs the stand-in: #{e.message}"
  end

  def unless_wine(documented)
    skip "Wine departs from the documented behaviour: #{documented}" if ENV['TAPWIRE_ON_WINE']
    yield
  end
end

Minitest::Test.include(StandInOnly)
