# On real Win32 (the Windows test host under Wine) the facilities that only the stand-in has,
# such as the count of another's hooks, raise NotImplementedError naming themselves. A test
# that needs one is skipped there with that name; its assertions stay as they are.
require 'minitest'

module StandInOnly
  def stand_in_only
    yield
  rescue NotImplementedError => e
    skip "needs the stand-in: #{e.message}"
  end
end

Minitest::Test.include(StandInOnly)
