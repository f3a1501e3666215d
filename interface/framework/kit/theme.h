// The colours, lettering and drawing orders that every screen shares. Sizes are canvas units (1080x1920).
#pragma once

#include "platform/base/color.h"

namespace brim {

// What a coloured surface means: Go confirms or buys, Neutral is any other action, Stop gives something up, Gold is an
// advert or a prize, Event belongs to offers and races, Muted cannot be used.
enum class Tone { Go, Neutral, Stop, Gold, Event, Frame, Night, Cream, Muted };

// One tone's shades, from light to dark.
struct Palette {
  Color light;
  Color base;
  Color lip;
  Color edge;
};

struct TextStyle {
  float size = 48;
  Color color = kWhite;
  // Unless clear, the letters are outlined in it and stand on a lip of it.
  Color outline = kClear;

  constexpr TextStyle Sized(float new_size) const { return {new_size, color, outline}; }
  constexpr TextStyle Colored(Color new_color) const { return {size, new_color, outline}; }
  constexpr TextStyle Outlined(Color new_outline) const { return {size, color, new_outline}; }
};

namespace theme {

inline constexpr Color kInk = Color::Hex(0x2b1d55);
inline constexpr Color kFrame = Color::Hex(0x6a4be0);
inline constexpr Color kCream = Color::Hex(0xfff4dc);
// What is sunk into cream.
inline constexpr Color kSand = Color::Hex(0xf5dfb4);
inline constexpr Color kLavender = Color::Hex(0xdcd0ff);
inline constexpr Color kGo = Color::Hex(0x46c93a);
inline constexpr Color kNeutral = Color::Hex(0x2f9bff);
inline constexpr Color kStop = Color::Hex(0xff4d5e);
inline constexpr Color kGold = Color::Hex(0xffc62e);
inline constexpr Color kEvent = Color::Hex(0xff8f2e);

// Outlined, for any background.
inline constexpr TextStyle kBanner{128, kWhite, kInk};
inline constexpr TextStyle kHeading{76, kWhite, kInk};
inline constexpr TextStyle kNumber{56, kWhite, kInk};
// Plain, for cream.
inline constexpr TextStyle kBody{52, kInk};
inline constexpr TextStyle kCaption{38, Color::Hex(0x7d68a8)};
// Plain, for dark surfaces and the dimmed backdrop.
inline constexpr TextStyle kHint{52, kLavender};

inline constexpr float kTouchTarget = 120;

// Canvas orders. Pop-ups count upward from 100, one for each showing, so what covers them stands far above.
inline constexpr int kBackdropOrder = -100;
inline constexpr int kSceneInterfaceOrder = 10;
inline constexpr int kAbovePopupsOrder = 1'000'000;

Palette PaletteOf(Tone tone);

// Makes <sprite=0> a coin and names the inline sprites "coin", "rv", "gem", "ticket" and "heart". Once per run is
// enough and more are harmless; the kit's labels see to it.
void RegisterInlineSprites();

}  // namespace theme
}  // namespace brim
