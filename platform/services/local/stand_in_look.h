// What the stand-in advert and the stand-in store sheet are built from. They belong to the platform, so they bring
// their own few widgets instead of the game's.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace brim {

class Image;
class Text;

namespace stand_in {

inline constexpr Color kInk = Color::Hex(0x2b1d55);
inline constexpr Color kFrame = Color::Hex(0x6a4be0);
inline constexpr Color kCream = Color::Hex(0xfff4dc);
inline constexpr Color kGo = Color::Hex(0x46c93a);
inline constexpr Color kNeutral = Color::Hex(0x2f9bff);
inline constexpr Color kStop = Color::Hex(0xff4d5e);
inline constexpr Color kGold = Color::Hex(0xffc62e);

// A canvas above all of the game's that outlasts scene loads. Its backdrop takes every touch.
Node& AddScreen(std::string name, Color backdrop_top, Color backdrop_bottom);

// Each is placed from its parent's centre.
Image& AddBox(Node& parent, Vec2 position, Vec2 size, Color color, float radius);
// A box with a darker lip; and one with a soft highlight as well.
Image& AddSlab(Node& parent, Vec2 position, Vec2 size, Color color, float radius);
Image& AddGlossySlab(Node& parent, Vec2 position, Vec2 size, Color color, float radius);
Text& AddLabel(Node& parent, Vec2 position, Vec2 size, std::string_view text, float font_size, Color color);
// White, with a dark outline.
Text& AddHeading(Node& parent, Vec2 position, Vec2 size, std::string_view text, float font_size);
Node& AddButton(Node& parent, std::string name, Vec2 position, Vec2 size, Color color, Action on_click);

}  // namespace stand_in
}  // namespace brim
