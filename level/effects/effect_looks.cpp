/*
 * Builds particle styles as plain values from a few parameters such as colour, count, size and
 * reach. Each function fixes the character of one kind of piece and leaves the rest to the caller,
 * who lists several pieces to form one effect. Nothing is played here, and the functions share no
 * state.
 */
#include "level/effects/effect_looks.h"

namespace brim::looks {

Colors Rainbow() {
  return {Color::Hex(0xff4d5e), Color::Hex(0xff8f2e), kGold,
          Color::Hex(0x5fe04d), Color::Hex(0x3fd0ff), Color::Hex(0xff7ad9)};
}

ParticleStyle Flash(Color color, float size, float height) {
  return {.sprite = Sprite("fx/glow"),
          .colors = {color},
          .additive = true,
          .burst = 1,
          .life = 0.28f,
          .offset = kUp * height,
          .size = size,
          .pop = 0.3f,
          .fade_from = 0.2f};
}

ParticleStyle Shockwave(Color color, float size, float height) {
  // `end_size` multiplies `size`, so the start is divided by the same growth to finish at the size
  // asked for. With size 2.4 the ring opens at 0.8 and ends at 2.4.
  constexpr float kGrowth = 3;
  return {.sprite = Sprite("fx/ring"),
          .colors = {color},
          .facing = ParticleFacing::Ground,
          .burst = 1,
          .life = 0.38f,
          .offset = kUp * height,
          .size = size / kGrowth,
          .end_size = kGrowth,
          .size_ease = Ease::OutCubic,
          .fade_from = 0.25f};
}

// The strong drag stops the puffs soon after they roll out, and the negative gravity then lifts
// them a little.
ParticleStyle Smoke(Colors colors, int count, float size) {
  return {.sprite = Sprite("fx/puff"),
          .colors = std::move(colors),
          .burst = count,
          .life = {0.4f, 0.6f},
          .offset = kUp * 0.15f,
          .radius = 0.18f,
          .spread = {65, 90},
          .speed = {1.6f, 2.8f},
          .gravity = -3,
          .drag = 6,
          .size = {size * 0.7f, size},
          .pop = 0.3f,
          .end_size = 0.2f,
          .fade_from = 0.7f,
          .angle = {-30, 30},
          .spin = {20, 70}};
}

// Positive gravity pulls down, and here it is strong against a weak drag, so the bits travel in an
// arc. They shrink to nothing instead of fading, with most of the shrinking left to the end of
// their life.
ParticleStyle Debris(Sprite sprite, Colors colors, int count, float size, float height) {
  return {.sprite = std::move(sprite),
          .colors = std::move(colors),
          .burst = count,
          .life = {0.5f, 0.75f},
          .offset = kUp * height,
          .radius = 0.15f,
          .spread = {12, 32},
          .speed = {4.5f, 7.5f},
          .gravity = 24,
          .drag = 1,
          .size = {size * 0.6f, size},
          .pop = 0.12f,
          .end_size = 0,
          .size_ease = Ease::InQuart,
          .fade_from = 1,
          .angle = {0, 360},
          .spin = {200, 600}};
}

ParticleStyle Sparks(Colors colors, int count, float reach, float height) {
  // Under such drag a particle covers about speed / drag in all, so a speed of reach * kDrag
  // carries it about as far as `reach`. For a reach of 1 the speeds run from 4.2 to 7. Change the
  // drag through this constant only, or the reach no longer holds.
  constexpr float kDrag = 7;
  return {.sprite = Sprite("fx/streak"),
          .colors = std::move(colors),
          .facing = ParticleFacing::Motion,
          .burst = count,
          .life = {0.28f, 0.42f},
          .offset = kUp * height,
          .radius = 0.25f,
          .spread = {75, 100},
          .speed = {reach * kDrag * 0.6f, reach * kDrag},
          .drag = kDrag,
          .size = {0.36f, 0.52f},
          .end_size = 0,
          .fade_from = 1};
}

ParticleStyle Twinkles(Colors colors, int count, float reach, float height) {
  return {.sprite = Sprite("fx/sparkle"),
          .colors = std::move(colors),
          .burst = count,
          .delay = 0.06f,
          .stagger = 0.25f / count,
          .life = {0.3f, 0.45f},
          .offset = kUp * height,
          .box = {reach, reach, reach},
          .radius = reach * 0.5f,
          .speed = 0.3f,
          .gravity = -2,
          .size = {0.24f, 0.42f},
          .pop = 0.35f,
          .end_size = 0,
          .fade_from = 1,
          .spin = {0, 90}};
}

// These styles have a rate in place of a burst, which is why they stream until stopped.
std::vector<ParticleStyle> Exhaust(Vec3 nozzle, Vec3 direction) {
  const ParticleStyle smoke{.sprite = Sprite("fx/puff"),
                            .colors = {kWhite.WithAlpha(0.8f)},
                            .rate = 45,
                            .life = {0.3f, 0.45f},
                            .offset = nozzle,
                            .direction = direction,
                            .spread = {0, 25},
                            .speed = {1, 2},
                            .drag = 4,
                            .left_behind = true,
                            .size = {0.22f, 0.34f},
                            .pop = 0.3f,
                            .end_size = 1.4f,
                            .fade_from = 0.3f,
                            .angle = {0, 360}};
  // The flame starts as a copy of the smoke, so it keeps the nozzle, direction and speed, and
  // later changes to those reach both. It is denser but lives less than half as long, so it stays
  // close to the nozzle while the smoke trails on.
  ParticleStyle flame = smoke;
  flame.colors = {kGold, Color::Hex(0xff8f2e), Color::Hex(0xffe96b)};
  flame.rate = 90;
  flame.life = {0.12f, 0.22f};
  flame.pop = 0;
  flame.end_size = 0.2f;
  flame.fade_from = 1;
  return {smoke, flame};
}

// Sizes, places and speeds are in the units of the screen image, not in cells, hence the hundreds
// and thousands.
std::vector<ParticleStyle> ScreenConfetti() {
  const ParticleStyle paper{.sprite = Sprite("fx/confetti"),
                            .colors = Rainbow(),
                            .burst = 45,
                            .stagger = 0.004f,
                            .life = {2, 3},
                            .spread = {0, 24},
                            .speed = {1400, 4200},
                            .gravity = 1100,
                            .drag = 2.6f,
                            .size = {34, 54},
                            .fade_from = 0.8f,
                            .angle = {0, 360},
                            .spin = {60, 300},
                            .tumble = {200, 600}};
  ParticleStyle left = paper, right = paper, shower = paper;
  // Each volley starts to one side, below the centre, and is aimed up and inward.
  left.offset = {-560, -450, 0}, left.direction = {0.5f, 1, 0};
  right.offset = {560, -450, 0}, right.direction = {-0.5f, 1, 0};
  shower.offset = {0, 1300, 0}, shower.box = {1080, 0, 0}, shower.direction = -kUp;
  // With 45 papers, the shower takes about 1.3 seconds to be let out, where a volley takes under
  // 0.2.
  shower.stagger = 0.03f, shower.speed = {400, 1400};
  return {left, right, shower};
}

}  // namespace brim::looks
