// The pieces that effects are put together from, for the pooled ones and for those that belong to a model or a screen.
// Sizes are in cells unless a function says otherwise.
#pragma once

#include <vector>

#include "platform/particles/particle_style.h"

namespace brim::looks {

using Colors = std::vector<Color>;

inline constexpr Color kGold = Color::Hex(0xffc62e);
inline constexpr Color kCream = Color::Hex(0xfff4dc);
Colors Rainbow();

// A blink of light, `size` across, at `height` above the node.
ParticleStyle Flash(Color color, float size, float height = 0.3f);
// A ring that runs out over the ground until it is `size` across.
ParticleStyle Shockwave(Color color, float size, float height = 0.05f);
// Puffs that roll outward and swell away.
ParticleStyle Smoke(Colors colors, int count, float size);
// Solid bits that are thrown up, spin and fall.
ParticleStyle Debris(Sprite sprite, Colors colors, int count, float size, float height = 0.3f);
// Streaks that shoot out up to `reach`.
ParticleStyle Sparks(Colors colors, int count, float reach, float height = 0.3f);
// Glints that open one after another, up to `reach` away.
ParticleStyle Twinkles(Colors colors, int count, float reach, float height = 0.4f);
// Smoke and flame that stream from `nozzle` until stopped, and stay behind as the node moves on.
std::vector<ParticleStyle> Exhaust(Vec3 nozzle, Vec3 direction);

// For a ParticleImage at the centre of the screen: two volleys of paper from the sides and a shower from above.
std::vector<ParticleStyle> ScreenConfetti();

}  // namespace brim::looks
