// How each pooled effect looks.
#include "level/effects/board_effects.h"
#include "level/effects/effect_looks.h"
#include "level/effects/reward_particles.h"
#include "platform/particles/particle_image.h"

namespace brim {
namespace {

using namespace looks;

// Tints shared by the effects below, on top of the gold and cream that come with the looks.
constexpr Color kWarmLight = Color::Hex(0xffd977);
constexpr Color kColdLight = Color::Hex(0xa8ecff);
constexpr Color kFlame = Color::Hex(0xff8f2e);
constexpr Color kLilac = Color::Hex(0xe6dcff);
constexpr Color kSteel = Color::Hex(0xaeb9d6);

// The height of the middle of a stack of ten.
constexpr float kStackMiddle = 0.8f;

// `Effect` must offer a kPoolId and a constructor that takes the particles. `Particles` is the
// system that draws them: the default works in the world, while the reward effects ask for a
// ParticleImage.
template <class Effect, class Particles = ParticleSystem>
void Register(std::vector<ParticleStyle> styles) {
  // The template owns the styles, since it is called again for each new node long after this
  // function has returned. The particles are added first because the effect's constructor needs a
  // reference to them.
  RegisterPoolTemplate(Effect::kPoolId, PoolTemplate([styles = std::move(styles)](Node& node) {
                         node.Add<Effect>(node.Add<Particles>(styles));
                       }));
}

// A ball of stars that hangs for a moment and sinks.
ParticleStyle StarBurst(Colors colors, int count, float reach, float height) {
  // The speed is derived from the reach as in Sparks: for a reach of 1 the stars start at 2.75 to
  // 5. The lower drag and longer life make them linger, and the gravity then draws them down.
  constexpr float kDrag = 5;
  return {.sprite = Sprite("fx/star"),
          .colors = std::move(colors),
          .burst = count,
          .life = {0.55f, 0.8f},
          .offset = kUp * height,
          .radius = 0.2f,
          .spread = {50, 110},
          .speed = {reach * kDrag * 0.55f, reach * kDrag},
          .gravity = 5,
          .drag = kDrag,
          .size = {0.24f, 0.4f},
          .pop = 0.15f,
          .end_size = 0,
          .size_ease = Ease::InCubic,
          .fade_from = 1,
          .angle = {0, 72},
          .spin = {90, 260}};
}

// A flat frame that starts at the size of one cell and grows to 1.55 cells as it fades. `delay`
// lets several copies follow one another.
ParticleStyle CellPulse(float delay) {
  return {.sprite = Sprite("fx/frame"),
          .facing = ParticleFacing::Ground,
          .burst = 1,
          .delay = delay,
          .life = 0.45f,
          .offset = kUp * 0.03f,
          .size = 1,
          .end_size = 1.55f,
          .size_ease = Ease::OutQuad,
          .fade_from = 0.15f};
}

// Emitted once for each coin, at its edge.
ParticleStyle CoinGlint(Color color) {
  // There is neither a burst nor a rate, so playing this alone shows nothing.
  // HiddenCoinRevealParticleComponent::Play emits at each coin's position, and the radius moves
  // the glint from there out to the edge.
  return {.sprite = Sprite("fx/sparkle"),
          .colors = {color},
          .life = {0.35f, 0.6f},
          .radius = 0.42f,
          .spread = 90,
          .speed = {0.8f, 1.8f},
          .gravity = -3,
          .drag = 4,
          .size = {0.28f, 0.46f},
          .pop = 0.3f,
          .end_size = 0,
          .fade_from = 1,
          .spin = {40, 160}};
}

// Icons that spill out, hang, and then leave for their panel one after another.
ParticleStyle Spill(Sprite sprite, float size) {
  // No burst is set here, because the number depends on the reward: FlyTo sets it just before
  // playing. With a stagger of 0.045, the last of 10 icons sets out about 0.4 seconds after the
  // first.
  return {.sprite = std::move(sprite),
          .stagger = 0.045f,
          .life = 0.85f,
          .speed = {700, 1500},
          .drag = 7,
          .size = size,
          .pop = 0.2f,
          .end_size = 0.75f,
          .fade_from = 1,
          .angle = {-12, 12}};
}

// Effects for whole stacks and cells. A style's height is measured from the node, so the collect
// effect places its light and stars at kStackMiddle while its shockwave stays on the ground.
void RegisterStackEffects() {
  Register<CollectParticleComponent>(
      {Shockwave(kWhite, 2.3f), Flash(kWarmLight, 2.4f, kStackMiddle), Sparks({kWhite, kCream}, 10, 1.1f, kStackMiddle),
       StarBurst({kGold, kGold, kCream}, 12, 1.15f, kStackMiddle), Twinkles({kWhite}, 6, 0.9f, kStackMiddle)});
  Register<ShuffleParticleComponent>({Shockwave(kLilac, 2), Smoke({kWhite, kLilac}, 9, 0.75f),
                                      StarBurst(Rainbow(), 8, 0.9f, 0.4f), Twinkles({kWhite}, 5, 0.7f)});
  Register<HiddenCoinRevealParticleComponent>({CoinGlint(kWarmLight), CoinGlint(kWhite)});
  // The second frame starts 0.14 seconds after the first. As each lives 0.45 seconds, they overlap
  // and the whole pulse lasts about 0.59.
  Register<CellPulseParticleComponent>({CellPulse(0), CellPulse(0.14f)});
  Register<DustFX>({Smoke({kCream, kWhite, kLilac}, 9, 0.65f), Twinkles({kWhite}, 3, 0.6f)});
  Register<RainbowFX>({Shockwave(kWhite, 2), Flash(kLilac, 2, 0.5f), Sparks(Rainbow(), 12, 1, 0.5f),
                       StarBurst(Rainbow(), 12, 0.9f, 0.5f)});
}

// Effects for blockers that are hit or broken. Their sizes are in cells and are scaled with the
// node, so they fit whatever scale PlayEffect was given.
void RegisterBlockerEffects() {
  const Sprite chunk("fx/chunk"), shard("fx/shard");
  Register<WoodImpactParticleComponent>(
      {Smoke({Color::Hex(0xf5dcae), kCream}, 6, 0.5f), Debris(Sprite("fx/splinter"), {kWhite}, 9, 0.5f)});
  // Every piece with a height is given 0 here, in place of the defaults of 0.3 and 0.4, so the
  // burst is centred on the node itself.
  Register<IceImpactParticleComponent>({Flash(kColdLight, 1.5f, 0), Sparks({kWhite}, 6, 0.6f, 0),
                                        Debris(shard, {kColdLight, kWhite, Color::Hex(0x7fd4ff)}, 11, 0.4f, 0),
                                        Twinkles({kWhite}, 4, 0.6f, 0)});
  Register<SafeExplodeParticleComponent>({Shockwave(kWarmLight, 3.2f), Smoke({kLilac, kWhite}, 10, 0.9f),
                                          Flash(kWarmLight, 2.8f), Sparks({kGold, kCream}, 12, 1.5f),
                                          Debris(chunk, {kSteel}, 7, 0.42f),
                                          Debris(Sprite("icons/coin"), {kWhite}, 10, 0.45f)});
  // The ring is raised to 0.3, the height at which debris starts by default, so that both seem to
  // come from the same point.
  Register<SuitcasePieceExplodeParticleComponent>({Shockwave(kCream, 1.5f, 0.3f), Smoke({kWhite, kCream}, 5, 0.42f),
                                                   Debris(Sprite("fx/confetti"), Rainbow(), 10, 0.26f)});
  Register<ChainExplodeParticleComponent>({Shockwave(kWhite, 2), Flash(kWarmLight, 1.8f, 0.5f),
                                           Sparks({kGold, kWhite}, 10, 0.9f, 0.5f),
                                           Debris(Sprite("fx/link"), {kWhite}, 10, 0.36f, 0.5f)});
  // The widest reach in this group: 1.6 cells for the sparks, which by the rule in Sparks means a
  // top speed of 11.2.
  Register<FireworkExplodeParticleComponent>({Shockwave(kWarmLight, 2.8f, 0.3f), Flash(kWarmLight, 3),
                                              Sparks(Rainbow(), 18, 1.6f), StarBurst(Rainbow(), 14, 1.1f, 0.3f),
                                              Twinkles({kWhite, kWarmLight}, 10, 1.4f)});
  Register<CarExplodeParticleComponent>({Smoke({kLilac, kWhite, kSteel}, 10, 0.8f), Flash(kFlame, 1.8f),
                                         Sparks({kFlame, kGold}, 9, 1), StarBurst({kGold}, 4, 0.8f, 0.4f)});
  Register<DiamondExplodeParticleComponent>({Shockwave(kColdLight, 2, 0.2f), Flash(kColdLight, 2),
                                             Debris(shard, {Color::Hex(0x4fe3ff), kWhite, kLilac}, 9, 0.34f),
                                             Twinkles({kWhite, kColdLight}, 9, 0.9f)});
}

// These effects derive from the image-based component and take a ParticleImage in their
// constructor, so the second template argument is required. Sizes are in interface units, not
// cells.
void RegisterRewardEffects() {
  const Sprite coin("icons/coin");
  Register<LevelRewardParticleComponent, ParticleImage>({Spill(coin, 104)});
  Register<GenericParticleComponent, ParticleImage>({Spill(coin, 120)});
  Register<HeartParticleComponent, ParticleImage>({Spill(Sprite("icons/heart"), 120)});
  // A goal counts arrivals, so this burst is exactly one.
  Register<GoalParticleComponent, ParticleImage>({{.sprite = coin,
                                                   .burst = 1,
                                                   .life = {0.6f, 0.8f},
                                                   .spread = {20, 120},
                                                   .speed = {500, 1000},
                                                   .drag = 7,
                                                   .size = 116,
                                                   .pop = 0.25f,
                                                   .end_size = 0.85f,
                                                   .fade_from = 1}});
}

}  // namespace

// Has to run before the pools are asked for these effects, as they are made from the templates.
// The three calls do not depend on one another, so their order is free.
void RegisterEffectTemplates() {
  RegisterStackEffects();
  RegisterBlockerEffects();
  RegisterRewardEffects();
}

}  // namespace brim
