/*
 * Turns a tone into its four shades and registers the icons that text can show inline. The base
 * shade mostly comes from the shared theme colours, so a change there reaches the palettes too.
 */
#include "interface/framework/kit/theme.h"

#include "platform/draw/text.h"
#include "platform/engine.h"

namespace brim::theme {
namespace {

struct InlineSpriteRegistration {
  InlineSpriteRegistration() {
    // The order counts: the coin has to come first to be sprite 0.
    for (const std::string name : {"coin", "rv", "gem", "ticket", "heart"}) {
      InlineSprites::Instance().Add(name, Sprite("icons/" + name));
    }
  }
};

constexpr Palette Shades(std::uint32_t light, Color base, std::uint32_t lip, std::uint32_t edge) {
  return {Color::Hex(light), base, Color::Hex(lip), Color::Hex(edge)};
}

}  // namespace

Palette PaletteOf(Tone tone) {
  // There is no default case, so Muted and any value outside the enum end at the grey shades
  // below.
  switch (tone) {
    case Tone::Go:
      return Shades(0x8be84a, kGo, 0x2a962b, 0x175c1f);
    case Tone::Neutral:
      return Shades(0x62c6ff, kNeutral, 0x1d6bd1, 0x163f8c);
    case Tone::Stop:
      return Shades(0xff8585, kStop, 0xc92a48, 0x7a132f);
    case Tone::Gold:
      return Shades(0xffe563, kGold, 0xe08c10, 0x874806);
    case Tone::Event:
      return Shades(0xffb84f, kEvent, 0xd65f14, 0x82340a);
    case Tone::Frame:
      return Shades(0x9274ff, kFrame, 0x4a30b3, 0x2b1a70);
    case Tone::Night:
      return Shades(0x483791, Color::Hex(0x372879), 0x2b1d55, 0x1b1140);
    case Tone::Cream:
      return Shades(0xfffdf5, kCream, 0xe6c48c, 0x8a5a2b);
    case Tone::Muted:
      break;
  }
  return Shades(0xcfcbe0, Color::Hex(0xaaa4c4), 0x837ca3, 0x524a75);
}

void RegisterInlineSprites() { Engine::Global<InlineSpriteRegistration>(); }

}  // namespace brim::theme
