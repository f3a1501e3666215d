/*
 * Checks the text and random helpers at the edges of their input: where a shortened number is cut,
 * which strings are refused as numbers, and which end of a range can be drawn.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/base/text.h"

namespace brim {
namespace {

using testing::ElementsAre;

TEST(TextHelpers, LargeNumbersAreCutTowardZero) {
  // Rounding would turn 12'399 into 12.4K and 999'999 into 1000K; cutting keeps 12.3K and 999.9K.
  const std::pair<std::int64_t, const char*> cases[] = {
      {9'999, "9999"},   {10'000, "10K"},     {12'399, "12.3K"},       {999'999, "999.9K"},
      {1'000'000, "1M"}, {-15'990, "-15.9K"}, {2'147'483'647, "2.1B"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatLargeNumber(value), text);
}

TEST(TextHelpers, NumbersParseWholeOrNotAtAll) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_EQ(ParseFloat("-1.5e1"), -15);
  for (const char* text : {"", " ", "+", "+-1", "1 2", "1.0", "0x10", "2147483648"})
    EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e99", "1.5x"}) EXPECT_FALSE(ParseFloat(text)) << text;
  // Three separators make four pieces, so empty ones between and after separators are kept.
  EXPECT_THAT(Split("_a__", '_'), ElementsAre("", "a", "", ""));
}

TEST(Random, CoversItsRangeWithoutTheUpperEnd) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
  EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace brim
