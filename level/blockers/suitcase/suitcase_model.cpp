/*
 * Shapes the suitcase and its coins and works out where the coins sit. The anchors are made once
 * as children of the body, so the pieces are squashed along with it, and Arrange moves them for
 * each new filling. Show then gives a piece the look of its coin kind.
 */
#include "level/blockers/suitcase/suitcase_model.h"

#include <algorithm>

#include "core/settings/coin_blueprint.h"
#include "level/blockers/model_parts.h"
#include "level/stacks/coin_model.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text.h"

namespace brim {
namespace {

constexpr Color kLeather = Color::Hex(0xff9433);
constexpr Color kDarkLeather = Color::Hex(0xd95f12);
constexpr Color kStrap = Color::Hex(0x84492a);
constexpr Color kBrass = Color::Hex(0xffd63d);
constexpr Color kLining = Color::Hex(0xfff4dc);
constexpr Vec3 kPanel{0, 0.35f, -0.07f};
constexpr float kPieceScale = 0.31f;
constexpr float kPiecePitch = 0.275f;

void ShapeCase(MeshBuilder& m) {
  // The case is set back by 0.07, which leaves room for the handle on the +z side.
  const float z = kPanel.z;
  m.SetSides(12).Box({1, 0.17f, 0.8f}, 0.07f, kDarkLeather, {.at = {0, 0.085f, z}});
  m.Extrude(RoundedRectangleOutline({1.02f, 0.82f}, 0.13f), 0.16f, 0.04f, kLeather, {.at = {0, 0.24f, z}});
  for (const float x : {-0.28f, 0.28f}) {
    m.Box({0.12f, 0.33f, 0.84f}, 0.025f, kStrap, {.at = {x, 0.165f, z}});
    m.Box({0.17f, 0.14f, 0.05f}, 0.02f, kBrass, {.at = {x, 0.17f, z - 0.42f}});
    // At 0.6 of the strap's x, so at 0.168, these sit where the handle's ends go in.
    m.Box({0.11f, 0.1f, 0.07f}, 0.02f, kBrass, {.at = {x * 0.6f, 0.3f, 0.35f}});
  }
  m.Extrude(RoundedRectangleOutline({0.86f, 0.61f}, 0.12f), 0.02f, 0, kLining, {.at = kPanel - kUp * 0.01f});
  m.Tube({{-0.168f, 0.3f, 0.33f},
          {-0.168f, 0.3f, 0.46f},
          {-0.11f, 0.3f, 0.52f},
          {0.11f, 0.3f, 0.52f},
          {0.168f, 0.3f, 0.46f},
          {0.168f, 0.3f, 0.33f}},
         0.042f, kStrap);
}

}  // namespace

SuitcaseModel BuildSuitcaseModel(Node& suitcase) {
  // The shadow hangs on the root, so it keeps its shape when the body is jolted.
  AddGroundShadow(suitcase, {1, 0.92f});
  SuitcaseModel model{AddPart(suitcase, "Body", GeneratedMesh("suitcase", ShapeCase), {.gloss = 0.25f}).node(), {}};
  for (Node*& anchor : model.suitcase_piece_parents) anchor = &model.body.AddChild("Anchor");
  return model;
}

void SuitcaseModel::Arrange(int pieces) const {
  const int rows = pieces <= 2 ? 1 : 2;
  // Rounded up, so the first row is never the shorter one: five pieces give rows of three and two.
  // With none, columns is 0 and the loop that divides by it does not run.
  const int columns = (pieces + rows - 1) / rows;
  const float scale = rows == 1 ? 1.45f : 1.0f;
  // Offsets in pitches around zero: -1, 0, 1 for three and -0.5, 0.5 for two, so a short last row
  // is centred by itself.
  const auto from_middle = [](int index, int count) { return static_cast<float>(2 * index + 1 - count) / 2; };
  for (int i = 0; i < pieces; ++i) {
    const int row = i / columns;
    const Vec3 place(from_middle(i % columns, std::min(columns, pieces - row * columns)), 0, -from_middle(row, rows));
    suitcase_piece_parents[i]->SetPosition(kPanel + place * kPiecePitch * scale).SetScale(scale);
  }
}

SuitcasePieceModel BuildSuitcasePieceModel(Node& piece) {
  MeshRenderer& coin = AddPart(piece, "Coin", CoinMesh(false));
  coin.node().SetScale(kPieceScale).SetPosition(kUp * 0.025f);
  Text& numeral = BuildCoinText(coin.node());
  // Larger than on a real coin, to stay readable.
  numeral.node().SetScale(1.3f);
  return {coin, numeral};
}

void SuitcasePieceModel::Show(const CoinBlueprint& kind) const {
  mesh_renderer.SetMaterial(kind.material);
  numeral.SetText(std::to_string(kind.value));
  // Styled by the number of characters, so the text has to be set first.
  StyleCoinText(numeral, static_cast<int>(numeral.text().size()), kind.color);
}

}  // namespace brim
