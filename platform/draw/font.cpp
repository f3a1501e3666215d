/*
 * Turns letters into distance fields and hands them to the atlas. GlyphOf gives the letter's
 * entry; Prepare, called again until it succeeds, first requests the field, then places it in the
 * atlas once it is made. The slow part, Make, works on a result of its own, and the glyph's fields
 * are filled in afterwards.
 */
#include "platform/draw/font.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/rasteriser.h"
#include "platform/engine.h"

namespace brim {
namespace {

constexpr int kFieldFontPixels = 80;
// A spread of 0.2 at 80 pixels is 16 pixels, added on all four sides.
constexpr int kSpreadPixels = static_cast<int>(Glyph::kSpread * kFieldFontPixels);
constexpr float kAdvanceWithoutFont = 0.5f;
// Each pixel of a field takes about twice the work of a picture's.
constexpr std::size_t kFieldCost = 2 * (kFieldFontPixels + 2 * kSpreadPixels) * (kFieldFontPixels + 2 * kSpreadPixels);

// How far inside the edge each pixel lies. Wherever the edge passes between two pixels, that point is offered
// to all the pixels within reach.
std::vector<float> SignedDistances(const Bitmap& coverage) {
  const Vec2Int size = coverage.size + 2 * kSpreadPixels;
  const auto covered = [&](Vec2Int pixel) {
    const Vec2Int at = pixel - kSpreadPixels;
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < coverage.size.x && at.y < coverage.size.y;
    return inside ? coverage.bytes[at.y * coverage.size.x + at.x] / 255.0f : 0.0f;
  };

  // Squared distances until the last loop, starting at the farthest the field can tell, 16 * 16 =
  // 256.
  std::vector<float> distances(static_cast<std::size_t>(size.x) * size.y, kSpreadPixels * kSpreadPixels);
  const auto offer = [&](Vec2 edge) {
    // An edge at 20.5 reaches pixels 5 to 36; the next ones out are more than 16 away.
    const Vec2Int from = glm::max(Vec2Int(edge) - kSpreadPixels + 1, 0);
    const Vec2Int to = glm::min(Vec2Int(edge) + kSpreadPixels, size - 1);
    for (int y = from.y; y <= to.y; ++y) {
      float* row = &distances[static_cast<std::size_t>(y) * size.x];
      const float dy = y - edge.y;
      for (int x = from.x; x <= to.x; ++x) row[x] = std::min(row[x], (x - edge.x) * (x - edge.x) + dy * dy);
    }
  };
  // Starts one pixel before the bitmap, so that an edge between the margin and its first row or
  // column is found too.
  for (int y = kSpreadPixels - 1; y < size.y - kSpreadPixels; ++y) {
    for (int x = kSpreadPixels - 1; x < size.x - kSpreadPixels; ++x) {
      const float here = covered({x, y});
      for (const Vec2Int step : {Vec2Int(1, 0), Vec2Int(0, 1)}) {
        const float next = covered(Vec2Int(x, y) + step);
        // The edge lies where cover would pass one half: from 0.2 to 0.7 that is 0.6 of the way.
        if ((here < 0.5f) != (next < 0.5f)) offer(Vec2(x, y) + Vec2(step) * ((0.5f - here) / (next - here)));
      }
    }
  }

  for (int index = 0; index < size.x * size.y; ++index) {
    const float cover = covered({index % size.x, index / size.x});
    // A partly covered pixel tells its distance by itself: a cover of 0.75 puts it 0.25 pixels
    // inside. The others take the nearest edge found, positive inside and negative outside.
    const bool on_edge = cover > 0 && cover < 1;
    distances[index] = on_edge ? cover - 0.5f : std::copysign(std::sqrt(distances[index]), cover - 0.5f);
  }
  return distances;
}

}  // namespace

// Runs on a worker thread.
Glyph::Made Glyph::Make(ArtDecoder& decoder, char32_t letter) {
  const GlyphBitmap source = decoder.RasteriseGlyph(letter, kFieldFontPixels);
  if (source.coverage.bytes.empty()) return {};

  Bitmap field{source.coverage.size + 2 * kSpreadPixels};
  for (const float distance : SignedDistances(source.coverage)) {
    // Maps -16 to 0, the edge to 0.5 and 16 to 1; 8 pixels inside gives 0.75, stored as 191.
    const float level = Clamp01(0.5f + 0.5f * distance / kSpreadPixels);
    field.bytes.insert(field.bytes.end(), 4, static_cast<std::uint8_t>(level * 255 + 0.5f));
  }
  // The bearing is to the bitmap's top left, and y points up. A 20 by 30 bitmap with bearing (2,
  // 30) has a 52 by 62 field, from (-14, -16) to (38, 46).
  const Vec2 corner(source.bearing.x - kSpreadPixels, source.bearing.y + kSpreadPixels - field.size.y);
  const Vec2 far_corner = corner + Vec2(field.size);
  return {std::make_shared<const Bitmap>(Atlas::Prepare(std::move(field))),
          {corner / float{kFieldFontPixels}, far_corner / float{kFieldFontPixels}}};
}

bool Glyph::Prepare(Atlas& atlas, Rasteriser& rasteriser) const {
  if (atlas.Holds(slot)) return true;
  if (blank || making || atlas.overflowed()) return false;
  if (field) {
    slot = atlas.Add(field, Vec2(field->size - 2));
    return atlas.Holds(slot);
  }
  ArtDecoder* decoder = Engine::Instance().config().art_decoder.get();
  if (!decoder) return false;
  // Set before the request, so that later calls do not ask for the same letter again.
  making = true;
  auto made = std::make_shared<Made>();
  // Both functions share the result, and the second writes to this glyph, which must therefore
  // stay where it is until then.
  rasteriser.Request([decoder, made, letter = letter] { *made = Make(*decoder, letter); },
                     [this, made] {
                       making = false;
                       field = std::move(made->field);
                       bounds = made->bounds;
                       // No field means there was nothing to draw, and Prepare does not ask again.
                       blank = !field;
                     },
                     kFieldCost);
  return false;
}

Font& Font::Instance() { return Engine::Global<Font>(); }

const Glyph& Font::GlyphOf(char32_t letter) {
  // Growing an unordered_map does not move its entries, so references given out earlier still
  // hold.
  const auto [entry, is_new] = glyphs_.try_emplace(letter);
  if (is_new) {
    ArtDecoder* decoder = Engine::Instance().config().art_decoder.get();
    entry->second = {.letter = letter, .advance = decoder ? decoder->Advance(letter) : kAdvanceWithoutFont};
  }
  return entry->second;
}

}  // namespace brim
