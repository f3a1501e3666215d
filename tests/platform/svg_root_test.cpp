#include "platform/draw/svg_root.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/desktop_art_decoder.h"

namespace brim {
namespace {

TEST(SvgRootTest, ReadsTheDeclaredSizeAndCutsBandsOnlyFromAnEvenlyScaledViewBox) {
  const struct {
    const char* svg;
    Vec2 size;
    bool bands;
  } cases[] = {
      {R"(<svg width="10" height="20"><rect/></svg>)", {10, 20}, false},
      {R"(<svg viewBox="0 0 40 30"><rect/></svg>)", {40, 30}, true},
      {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width='8' height='4' viewBox='0,0 16,8'>)",
       {8, 4},
       true},
      {R"(<svg width="10" height="20" viewBox="0 0 10 10"><rect/></svg>)", {10, 20}, false},
      {R"(<svg width="20" height="20" viewBox="0 0 10 10" preserveAspectRatio="none">)", {20, 20}, false},
      {R"(<svg><rect/></svg>)", {0, 0}, false},
  };
  for (const auto& [svg, size, bands] : cases) {
    const std::optional<SvgRoot> root = SvgRoot::Of(svg);
    ASSERT_TRUE(root) << svg;
    EXPECT_EQ(root->size(), size) << svg;
    EXPECT_EQ(root->bands(), bands) << svg;
  }
  for (const char* broken : {"<rect/>", "<svg width=10 height=10>", R"(<svg width="10)"}) {
    EXPECT_FALSE(SvgRoot::Of(broken)) << broken;
  }
}

// Soft art asks for less detail than it is shown at; anything but a share above 0 asks for all of it.
TEST(SvgRootTest, ReadsTheShareOfDetailThatSoftArtAsksFor) {
  const std::pair<const char*, float> cases[] = {
      {R"(<svg width="8" height="8" data-detail="0.25">)", 0.25f},
      {R"(<svg width="8" height="8">)", 1},
      {R"(<svg width="8" height="8" data-detail="3">)", 1},
      {R"(<svg width="8" height="8" data-detail="0">)", 1},
      {R"(<svg width="8" height="8" data-detail="-1">)", 1},
      {R"(<svg width="8" height="8" data-detail="soft">)", 1},
  };
  for (const auto& [svg, detail] : cases) {
    const std::optional<SvgRoot> root = SvgRoot::Of(svg);
    ASSERT_TRUE(root) << svg;
    EXPECT_EQ(root->detail(), detail) << svg;
  }
}

// Bands drawn apart and stacked give the picture drawn whole: no seam, no row out of place.
TEST(SvgRootTest, BandsStackIntoTheWholePicture) {
  const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60" viewBox="-10 5 200 120">
    <defs><radialGradient id="fade" cx="90" cy="65" r="80" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fc0"/><stop offset="1" stop-color="#36f" stop-opacity="0.2"/></radialGradient></defs>
    <rect x="-10" y="5" width="200" height="120" fill="url(#fade)"/>
    <path d="M0 120 L95 12 L180 110 Z" fill="#e22" stroke="#222" stroke-width="3"/></svg>)svg";
  const std::shared_ptr<ArtDecoder> decoder = MakeArtDecoder();
  const std::optional<SvgRoot> root = SvgRoot::Of(svg);
  ASSERT_TRUE(root && root->bands());
  constexpr int kAcross = 173;
  const Bitmap whole = decoder->RasteriseSvg(svg, kAcross);
  ASSERT_EQ(whole.size, Vec2Int(kAcross, root->Rows(kAcross)));

  std::vector<std::uint8_t> stacked;
  for (const auto [first, count] : {std::pair{0, 17}, {17, 40}, {57, whole.size.y - 57}}) {
    const Bitmap band = decoder->RasteriseSvg(root->Band(svg, kAcross, first, count), kAcross);
    ASSERT_EQ(band.size.x, kAcross);
    ASSERT_GE(band.size.y, count);
    stacked.insert(stacked.end(), band.bytes.begin(), band.bytes.begin() + std::ptrdiff_t{4} * kAcross * count);
  }
  ASSERT_EQ(stacked.size(), whole.bytes.size());
  // The rasteriser steps along each edge from where it enters the picture, so an edge may land a fraction of a pixel
  // apart in a band. A row out of place would differ by far more, and in many more pixels.
  int worst = 0, off = 0;
  for (std::size_t at = 0; at < stacked.size(); ++at) {
    const int difference = std::abs(stacked[at] - whole.bytes[at]);
    worst = std::max(worst, difference);
    off += difference > 2;
  }
  EXPECT_LE(worst, 64);
  EXPECT_LT(off, static_cast<int>(stacked.size() / 50));
}

}  // namespace
}  // namespace brim
