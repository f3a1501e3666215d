// Pooled effects that fly across the interface to a panel. Positions are canvas points. Whatever an effect owes the
// player is settled even when it is taken back early.
//
//   PoolService::Instance()->Get<HeartParticleComponent>(EPoolId::HeartParticle)->Play(start, lives_panel, 5);
#pragma once

#include <array>
#include <string>

#include "core/player/owed_rewards.h"
#include "core/pools/punchable.h"
#include "level/effects/particle_component.h"
#include "platform/draw/sprite.h"
#include "platform/services/resource_flow.h"

namespace brim {

class Image;
class ParticleImage;

// The node that rewards fly in: a canvas of the current scene, above its pop-ups, made when first asked for.
Node& RewardCurrencyParent();
// Where a flight to this target is drawn: just over the scene's interface when the target is on it, so that a pop-up
// that opens meanwhile covers the flight as it covers the target; otherwise RewardCurrencyParent.
Node& RewardLayerFor(const Node& target);

// Whoever listens to the emitter is forgotten when the effect goes back to its pool.
class AParticleImageComponent : public AParticleComponent {
 public:
  ParticleImage& GetParticleImage() const { return particle_image_; }

  void OnRecycle() final;

 protected:
  AParticleImageComponent(EPoolId pool_id, ParticleImage& particle_image);

  // Each arrival punches the panel, with a sound and a haptic.
  void FlyTo(IPunchable& panel, Vec3 world_position, int count, Node& layer = RewardCurrencyParent());
  // Settles what is still owed as the effect goes back, before OnPooled is raised.
  virtual void Settle() {}

 private:
  void OnQuit() override { Settle(); }
  void OnDestroy() override { Settle(); }

  ParticleImage& particle_image_;
};

// Icons of any reward.
class GenericParticleComponent final : public AParticleImageComponent {
 public:
  static constexpr EPoolId kPoolId = EPoolId::GenericRewardFX;

  explicit GenericParticleComponent(ParticleImage& emitter) : AParticleImageComponent(kPoolId, emitter) {}

  void SetSprite(Sprite sprite);
  void Play(Vec3 world_position, IPunchable& panel, int count, Vec3 local_position_offset = Vec3(0));
};

// One copy of a goal's icon, flying to that icon. The caller places the effect and listens for the arrival.
class GoalParticleComponent final : public AParticleImageComponent {
 public:
  static constexpr EPoolId kPoolId = EPoolId::GoalParticle;

  // How many have been played and are not back in their pool. The end of a level waits for 0.
  static int Counter();

  explicit GoalParticleComponent(ParticleImage& emitter) : AParticleImageComponent(kPoolId, emitter) {}

  void Play(const Image& icon);

 private:
  void Settle() override;

  bool is_counted_ = false;
};

class HeartParticleComponent final : public AParticleImageComponent {
 public:
  static constexpr EPoolId kPoolId = EPoolId::HeartParticle;

  explicit HeartParticleComponent(ParticleImage& emitter) : AParticleImageComponent(kPoolId, emitter) {}

  void Play(Vec3 world_position, IPunchable& lives_panel, int count);

  // Set before Play. Runs exactly once: at the last arrival, or else as the effect goes back to its pool.
  Action OnAnimationCompleted;

 private:
  void Settle() override;
};

// In the menu, `count` hearts fly from the point to its lives counter and `on_completed` runs once they are in, or as
// they are taken back early. In a level, or with nowhere to fly, it runs at once.
void AnimateHeart(int count, Vec3 start_pos, Action on_completed);

// Ten coins that bring a reward owed to the player (OwedRewards): each that arrives pays the entry's next step, with
// its analytics flow, and whatever has not arrived when the effect is taken back is paid then, each step once.
class LevelRewardParticleComponent final : public AParticleImageComponent {
 public:
  static constexpr EPoolId kPoolId = EPoolId::LevelRewardParticle;

  explicit LevelRewardParticleComponent(ParticleImage& emitter) : AParticleImageComponent(kPoolId, emitter) {}

  void Play(Vec3 world_position, IPunchable& currency_panel, OwedRewards::Id reward);

 private:
  void LandNextStep();
  void Settle() override;

  // The entry being paid; none before Play.
  OwedRewards::Id reward_ = 0;
};

}  // namespace brim
