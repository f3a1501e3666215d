/*
 * Checks that the atlas packs pictures of mixed sizes without overlap, and that pictures are made
 * ready for it in the right form. The packing test adds random sizes to one atlas until it
 * overflows, checking each accepted corner against those before it, then empties it with Reset.
 * The other test prepares a tiny picture whole and again in two bands, and expects the same bytes.
 */
#include "platform/draw/atlas.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/random.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::shared_ptr<const Bitmap> Blank(Vec2Int size) {
  // The 4 bytes per pixel come first as a size_t, so that the whole product is worked out in that
  // width.
  return std::make_shared<const Bitmap>(Bitmap{size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)});
}

TEST(AtlasTest, MixedSizesPackTightlyWithinTheEdgesAndNeverOverlap) {
  constexpr int kSide = 512;
  Atlas atlas;
  atlas.Reset(kSide);
  Random random(11);
  std::vector<std::pair<Vec2Int, Vec2Int>> placed;
  int covered = 0;
  // Far more than fit: those turned away leave the rest to fill the gaps.
  for (int picture = 0; picture < 300; ++picture) {
    // The width is drawn in a statement of its own because the order in which arguments are
    // evaluated is not fixed; the seed then gives the same sizes everywhere.
    const int width = random.Range(6, 150);
    const Vec2Int size(width, random.Range(6, 150));
    if (!atlas.Holds(atlas.Add(Blank(size), Vec2(size - 2)))) continue;
    // The newest upload belongs to the picture just accepted, so it must be read before another
    // Add.
    const Vec2Int corner = atlas.uploads().back().corner;
    ASSERT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x + size.x <= kSide && corner.y + size.y <= kSide);
    for (const auto& [other, other_size] : placed) {
      const bool apart = corner.x >= other.x + other_size.x || other.x >= corner.x + size.x ||
                         corner.y >= other.y + other_size.y || other.y >= corner.y + size.y;
      ASSERT_TRUE(apart) << placed.size();
    }
    placed.emplace_back(corner, size);
    covered += size.x * size.y;
  }
  EXPECT_TRUE(atlas.overflowed());
  EXPECT_GT(covered, kSide * kSide * 3 / 4) << placed.size();

  const AtlasSlot before = atlas.Add(Blank({4, 4}), {2, 2});
  atlas.Reset(kSide);
  EXPECT_FALSE(atlas.overflowed());
  EXPECT_FALSE(atlas.Holds(before));
  EXPECT_TRUE(atlas.Holds(atlas.Add(Blank({kSide, kSide}), Vec2(kSide - 2))));
  // The square before it took the full 512 by 512, so not even a single pixel finds room.
  EXPECT_FALSE(atlas.Holds(atlas.Add(Blank({1, 1}), {0, 0})));
}

TEST(AtlasTest, PreparedPicturesArePremultipliedInsideARimAndBandsJoinSeamlessly) {
  // Two pixels across, two rows: red at half alpha and opaque white, then clear and opaque blue.
  const Bitmap picture{{2, 2}, {255, 0, 0, 128, 255, 255, 255, 255, 9, 9, 9, 0, 0, 0, 255, 255}};
  const Bitmap prepared = Atlas::Prepare(picture);
  ASSERT_EQ(prepared.size, Vec2Int(4, 4));
  const auto pixel = [&](int x, int y) {
    const auto at = prepared.bytes.begin() + 4 * (y * prepared.size.x + x);
    return std::vector<int>(at, at + 4);
  };
  EXPECT_THAT(pixel(1, 1), ElementsAre(128, 0, 0, 128));
  // The rim repeats the nearest pixel of the picture: the corner (0, 0) equals (1, 1), which is
  // the picture's own first pixel.
  EXPECT_THAT(pixel(0, 0), ElementsAre(128, 0, 0, 128));
  EXPECT_THAT(pixel(3, 1), ElementsAre(255, 255, 255, 255));
  // Alpha 0 multiplies the colour 9, 9, 9 away.
  EXPECT_THAT(pixel(1, 2), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(pixel(3, 3), ElementsAre(0, 0, 255, 255));

  // Eight bytes are one row of two pixels, so each band holds one row.
  Bitmap top{{2, 1}, {picture.bytes.begin(), picture.bytes.begin() + 8}};
  Bitmap bottom{{2, 1}, {picture.bytes.begin() + 8, picture.bytes.end()}};
  Atlas::Premultiply(top);
  Atlas::Premultiply(bottom);
  const Bitmap bands[] = {top, bottom};
  EXPECT_THAT(Atlas::WithRim(bands).bytes, ElementsAreArray(prepared.bytes));
}

}  // namespace
}  // namespace brim
