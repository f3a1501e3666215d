// The game reaches a level that can be played whatever is wrong with the files it finds or the records it is sent.
#include "tools/monkey/damaged_start.h"

#include "tests/support/game_test.h"
#include "tools/monkey/way_back.h"

namespace brim {
namespace {

using Case = std::tuple<Spoiled, Damage>;

class DamagedStartTest : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(DamagedStartTest, StillReachesALevel) {
  const auto [spoiled, damage] = GetParam();
  Random random(static_cast<std::uint64_t>(spoiled) * 100 + static_cast<std::uint64_t>(damage));
  const std::string what = StartDamaged(*this, spoiled, damage, random);
  SCOPED_TRACE(what);
  EXPECT_TRUE(FindWayBack(*this, random));
  // Each damaged file is reported, and that is all that is asked of the log.
  log_.TakeErrors();
}

std::string NameOfCase(const testing::TestParamInfo<Case>& info) {
  std::string name = fmt::format("{} by {}", NameOf(std::get<0>(info.param)), NameOf(std::get<1>(info.param)));
  std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
  return name;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, DamagedStartTest,
                         testing::Combine(testing::ValuesIn(kAllSpoiled), testing::ValuesIn(kAllDamage)), NameOfCase);

}  // namespace
}  // namespace brim
