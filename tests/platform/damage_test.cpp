/*
 * Checks which parts of a picture DamageFinder asks to have redrawn when one draw list follows
 * another. ListOf turns squares given in pixels into a list, and Found hands it to a finder and
 * copies the rectangles out. The finder remembers the list before, so the order of calls matters:
 * a first call sets the picture to compare with, and the second gives the result under test.
 */
#include "platform/draw/damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Powers of two, so that pixels pass through -1..1 and back exactly.
constexpr Vec2Int kSize{128, 256};
// Stands for the state of the atlas; what counts in these tests is whether the number differs from
// the one in the call before.
constexpr int kAtlas = 7;

// A square in pixels, from its bottom-left corner, on a picture of kSize.
struct Square {
  Vec2 corner;
  float side = 10;
  std::uint8_t red = 255;
};

// Builds a list of one view, with one quad per square. Pixels become clip coordinates by pixel /
// size * 2 - 1, so x = 10 on a width of 128 gives -0.84375, which a float holds exactly.
DrawList ListOf(std::initializer_list<Square> squares, const Mat4& view = Mat4(1)) {
  DrawList list;
  list.BeginView(view);
  for (const Square& square : squares) {
    FlatVertex* corners = list.AddQuad(false);
    // The corners run anticlockwise from the bottom left.
    const Vec2 offsets[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int at = 0; at < 4; ++at) {
      const Vec2 pixel = square.corner + offsets[at] * square.side;
      corners[at].position = Vec3(pixel / Vec2(kSize) * 2.0f - 1.0f, 0);
      corners[at].color = {square.red, 0, 0, 255};
    }
  }
  list.EndView();
  return list;
}

// Copies the rectangles out of the finder's span, so that a result can be kept and compared on its
// own.
std::vector<PixelRect> Found(DamageFinder& finder, const DrawList& list, int atlas = kAtlas) {
  const std::span<const PixelRect> rects = finder.Find(list, kSize, atlas);
  return {rects.begin(), rects.end()};
}

const PixelRect kWhole{{0, 0}, kSize};

TEST(DamageTest, OnlyTheChangedThingsAreRedrawnWidenedByAPixel) {
  const Square still_one{{10, 10}}, still_two{{60, 150}};
  struct Case {
    const char* what;
    DrawList after;
    std::vector<PixelRect> expected;
  };
  // Each square is 10 wide, so one at (10, 10) covers 10 to 20 and is redrawn from 9 to 21. Moved
  // to (14, 12), it ends at (24, 22); joined with its old place and widened, that makes (9, 9) to
  // (25, 23).
  const Case cases[] = {
      {"nothing changed", ListOf({still_one, still_two}), {}},
      {"a colour changed", ListOf({{{10, 10}, 10, 9}, still_two}), {{{9, 9}, {21, 21}}}},
      {"a square moved, its old and new places joined", ListOf({{{14, 12}}, still_two}), {{{9, 9}, {25, 23}}}},
      {"one added between the others, which shift in the list",
       ListOf({still_one, {{40, 80}}, still_two}),
       {{{39, 79}, {51, 91}}}},
      {"one taken away", ListOf({still_two}), {{{9, 9}, {21, 21}}}},
      {"two far apart changed, kept apart",
       ListOf({{{10, 10}, 10, 1}, {{60, 150}, 10, 1}}),
       {{{9, 9}, {21, 21}}, {{59, 149}, {71, 161}}}},
  };
  for (const Case& c : cases) {
    DamageFinder finder;
    // This list is a temporary, gone before the next call, so the comparison there cannot lean on
    // it.
    EXPECT_THAT(Found(finder, ListOf({still_one, still_two})), ElementsAre(kWhole)) << "a first picture is whole";
    // The order of the rectangles is left open.
    EXPECT_THAT(Found(finder, c.after), testing::UnorderedElementsAreArray(c.expected)) << c.what;
    EXPECT_FALSE(finder.whole()) << c.what;
  }
}

TEST(DamageTest, WhatMovesEverythingDrawsTheWholePicture) {
  const DrawList before = ListOf({{{10, 10}}, {{60, 150}}});
  struct Case {
    const char* what;
    DrawList after;
    int atlas;
  };
  // In the last case the grown square covers the full width of 128 and 150 of the 256 rows, about
  // 59 percent of the picture. In the first two the squares are the same as before, and the view
  // or the atlas number alone differs.
  const Case cases[] = {
      {"a view moved", ListOf({{{10, 10}}, {{60, 150}}}, glm::translate(Mat4(1), Vec3(0.1f, 0, 0))), kAtlas},
      {"the atlas was emptied", ListOf({{{10, 10}}, {{60, 150}}}), kAtlas + 1},
      {"most of the picture changed", ListOf({{{10, 10}}, {{0, 0}, 150}}), kAtlas},
  };
  for (const Case& c : cases) {
    DamageFinder finder;
    Found(finder, before);
    EXPECT_THAT(Found(finder, c.after, c.atlas), ElementsAre(kWhole)) << c.what;
    EXPECT_TRUE(finder.whole()) << c.what;
  }

  DamageFinder finder;
  Found(finder, before);
  // Forget drops the remembered picture, so even an unchanged list is drawn whole once; after
  // that, comparing starts again.
  finder.Forget();
  EXPECT_THAT(Found(finder, before), ElementsAre(kWhole)) << "a lost picture";
  EXPECT_THAT(Found(finder, before), IsEmpty()) << "and the next, unchanged";
}

// Recolours 32 squares of side 4 that stand 12 apart, which leaves gaps of 6 between them once
// each is widened by a pixel. Together they span 88 by 40 pixels, about a tenth of the picture,
// too little to have it drawn whole.
TEST(DamageTest, ManySmallChangesMergeIntoAFewRectangles) {
  DamageFinder finder;
  std::vector<Square> before, after;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 4; ++column) {
      before.push_back({{row * 12.0f, column * 12.0f}, 4});
      after.push_back({{row * 12.0f, column * 12.0f}, 4, 1});
    }
  }
  // The lists are filled by hand because ListOf takes an initializer list, which cannot be made
  // from a vector.
  DrawList first, second;
  first.BeginView(Mat4(1));
  second.BeginView(Mat4(1));
  for (std::size_t at = 0; at < before.size(); ++at) {
    for (auto [list, square] : {std::pair{&first, before[at]}, std::pair{&second, after[at]}}) {
      FlatVertex* corners = list->AddQuad(false);
      const Vec2 offsets[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int corner = 0; corner < 4; ++corner) {
        corners[corner].position = Vec3((square.corner + offsets[corner] * square.side) / Vec2(kSize) * 2.0f - 1.0f, 0);
        corners[corner].color = {square.red, 0, 0, 255};
      }
    }
  }
  first.EndView();
  second.EndView();
  Found(finder, first);
  const std::vector<PixelRect> rects = Found(finder, second);
  // A whole picture would pass both checks below without any merging, so it is ruled out first.
  ASSERT_FALSE(finder.whole());
  EXPECT_LE(rects.size(), DamageFinder::kMostRects);
  // Every changed square lies inside one of them.
  for (const Square& square : after) {
    const Vec2Int low(square.corner), high = low + Vec2Int(4);
    EXPECT_TRUE(std::ranges::any_of(rects,
                                    [&](const PixelRect& rect) {
                                      return rect.min.x <= low.x && rect.min.y <= low.y && rect.max.x >= high.x &&
                                             rect.max.y >= high.y;
                                    }))
        << square.corner.x << "," << square.corner.y;
  }
}

}  // namespace
}  // namespace brim
