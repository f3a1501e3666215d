/*
 * Generates the coin by turning profiles of rings about the vertical axis, with shading baked into
 * the vertex colours, and builds the text and shadow that go with it. Edge, face and underside are
 * separate profiles joined into one mesh, and a covered coin keeps only its edge. The same surface
 * serves plain and rainbow coins; only the tint function differs.
 */
#include "level/stacks/coin_model.h"

#include <array>
#include <cmath>

#include "core/common/common_types.h"
#include "platform/draw/image.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text.h"

namespace brim {
namespace {

constexpr float kRadius = 0.43f;
// Half the spacing of a stack, so each coin's top meets the foot of the next without a gap.
constexpr float kHalf = CommonTypes::STACK_ITEM_SPACING / 2;
constexpr float kFaceHeight = kHalf - 0.022f;
constexpr Color kInk = Color::Hex(0x2b1d55);

// One circle of the coin's surface: its place, which way it leans (outward, upward), and how bright it is.
struct Ring {
  float radius;
  float y;
  Vec2 normal;
  float shade;
};

// The dark foot of each coin is the line by which a stack is counted.
constexpr std::array<Ring, 5> kEdge{{
    {kRadius - 0.006f, -kHalf, {1, 0}, 0.45f},
    {kRadius, -kHalf + 0.042f, {1, 0.3f}, 0.52f},
    {kRadius, -kHalf + 0.062f, {1, 0.5f}, 0.92f},
    {kRadius - 0.003f, kHalf - 0.02f, {1, 0.8f}, 1.0f},
    {kRadius - 0.03f, kHalf, {0.35f, 1}, 1.16f},
}};
// A raised rim, then the step down to the sunken face.
constexpr std::array<Ring, 6> kFace{{
    kEdge.back(),
    {kRadius - 0.085f, kHalf, {0, 1}, 1.16f},
    {kRadius - 0.092f, kHalf - 0.002f, {-0.8f, 1}, 0.84f},
    {kRadius - 0.118f, kFaceHeight, {-0.8f, 1}, 0.8f},
    {kRadius - 0.128f, kFaceHeight, {0.12f, 1}, 1.0f},
    {0, kFaceHeight, {0, 1}, 1.04f},
}};
// Starts at the same place as the foot of kEdge but leans downward. Having its own vertices there
// keeps the lower edge sharp.
constexpr std::array<Ring, 2> kUnderside{{
    {kRadius - 0.006f, -kHalf, {0.2f, -1}, 0.9f},
    {0, -kHalf, {0, -1}, 1.0f},
}};

constexpr std::uint32_t kSides = 32;

// Joins the rings into a surface. `tint` gives the colour at a fraction of the way round.
template <class Tint>
void Revolve(MeshData& mesh, std::span<const Ring> rings, Tint tint) {
  // The mesh may already hold other profiles, so the indices below count from here.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Ring& ring : rings) {
    for (std::uint32_t side = 0; side < kSides; ++side) {
      const float turn = static_cast<float>(side) / kSides;
      const Vec3 out(std::cos(2 * kPi * turn), 0, std::sin(2 * kPi * turn));
      mesh.vertices.push_back({out * ring.radius + kUp * ring.y, Normalized(out * ring.normal.x + kUp * ring.normal.y),
                               (tint(turn) * ring.shade).WithAlpha(1)});
    }
  }
  for (std::uint32_t band = 0; band + 1 < rings.size(); ++band) {
    for (std::uint32_t side = 0; side < kSides; ++side) {
      // The modulo closes the circle: in the first band of an empty mesh, side 31 gives a = 31 and
      // b = 0.
      const std::uint32_t a = first + band * kSides + side, b = first + band * kSides + (side + 1) % kSides;
      mesh.indices.insert(mesh.indices.end(), {a, b, a + kSides});
      // At radius 0 all 32 points of the ring coincide, so this second triangle would have no
      // area.
      if (rings[band + 1].radius > 0) mesh.indices.insert(mesh.indices.end(), {b, b + kSides, a + kSides});
    }
  }
}

// A full coin has 416 vertices (160 edge, 192 face, 64 underside); a covered one needs just the
// 160 of its edge.
template <class Tint>
MeshData CoinSurface(bool is_covered, Tint tint) {
  MeshData mesh;
  Revolve(mesh, kEdge, tint);
  if (is_covered) return mesh;
  Revolve(mesh, kFace, tint);
  Revolve(mesh, kUnderside, tint);
  return mesh;
}

Color Plain(float /*turn*/) { return kWhite; }

Color Rainbow(float turn) {
  constexpr std::array<Color, 6> kHues{Color::Hex(0xff4d5e), Color::Hex(0xff8f2e), Color::Hex(0xffd83a),
                                       Color::Hex(0x46d95a), Color::Hex(0x2f9bff), Color::Hex(0xb45cff)};
  // A turn of 0.25 gives place 1.5, halfway from the second hue to the third. The last hue blends
  // back into the first. The turn must stay below 1, which would index past the table; Revolve
  // goes no higher than 31/32.
  const float place = turn * kHues.size();
  const auto hue = static_cast<std::size_t>(place);
  return Lerp(kHues[hue], kHues[(hue + 1) % kHues.size()], place - static_cast<float>(hue));
}

}  // namespace

Mesh CoinMesh(bool is_covered) {
  return GeneratedMesh(is_covered ? "coin_edge" : "coin",
                       [is_covered](MeshBuilder& m) { m.Add(CoinSurface(is_covered, Plain)); });
}

// The label lies flat, 0.012 above the rim and so 0.034 above the sunken face.
Text& BuildCoinText(Node& coin) {
  // Stretched to make up for the camera's slant.
  Node& label = coin.AddChild("Value").SetPosition({0, kHalf + 0.012f, 0}).SetEuler({90, 0, 0}).SetScale({1, 1.06f, 1});
  return label.Add<Text>();
}

void StyleCoinText(Text& text, int digits, Color coin_color) {
  // More digits get a smaller font so that they fit the face. The outline keeps its proportion:
  // size 0.44 gives a width of about 0.042.
  const float size = digits <= 1 ? 0.54f : digits == 2 ? 0.44f : 0.34f;
  text.SetFontSize(size).SetOutline(Lerp(coin_color * 0.4f, kInk, 0.35f).WithAlpha(1), size * 0.095f);
}

Node& BuildStackShadow(Node& stack) {
  // The anchor is returned rather than the blot, so a caller can move or scale it without losing
  // the blot's own offset and turn.
  Node& anchor = stack.AddChild("Shadow");
  Node& blot =
      anchor.AddChild().SetPosition({0.035f, 0.004f, -0.045f}).SetEuler({90, 0, 0}).SetSize(Vec2(2.12f * kRadius));
  blot.Add<Image>(kInk.WithAlpha(0.42f)).SetRadius(Image::kRound).SetSoftness(0.12f);
  return anchor;
}

void BuildRainbowCoinPiece(Node& piece) {
  piece.Add<MeshRenderer>(GeneratedMesh("rainbow_coin_piece", [](MeshBuilder& m) {
    // Slightly larger than a plain coin, by 4 percent across and 2 percent in height, so it would
    // enclose one at the same place.
    m.Add(CoinSurface(false, Rainbow), {.at = {0, 0.006f - kRainbowPieceRise, 0}, .scale = {1.04f, 1.02f, 1.04f}});
  }));
}

}  // namespace brim
