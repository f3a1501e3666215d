// The paint that hammer, magnet and cannon share with their icons, and the shadow that grounds them.
#pragma once

#include "platform/base/color.h"
#include "platform/draw/image.h"
#include "platform/draw/mesh.h"
#include "platform/scene/node.h"

namespace brim::tool_looks {

inline constexpr Color kRed = Color::Hex(0xff4458);
inline constexpr Color kBrass = Color::Hex(0xffc62e);
inline constexpr Color kWood = Color::Hex(0xd98f45);
inline constexpr Color kDarkWood = Color::Hex(0x9a5524);
inline constexpr Color kInk = Color::Hex(0x2b1d55);
inline constexpr Material kLacquer{.gloss = 0.8f};

inline Node& AddShadow(Node& parent, Vec2 size) {
  Node& shadow = parent.AddChild("Shadow").SetEuler({90, 0, 0}).SetPosition({0, 0.07f, 0}).SetSize(size);
  shadow.Add<Image>(kInk.WithAlpha(0.35f)).SetRadius(Image::kRound).SetSoftness(0.2f);
  return shadow;
}

}  // namespace brim::tool_looks
