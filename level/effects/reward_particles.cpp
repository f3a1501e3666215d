/*
 * Sends reward icons to their panels and settles what they stand for: a goal counter, a callback
 * or an owed reward. Settle closes that account, and OnRecycle calls it too, so an effect that
 * returns to its pool early still pays or reports. Each Settle resets its own mark as it goes, so
 * calling it twice does no harm.
 */
#include "level/effects/reward_particles.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/common/common_types.h"
#include "core/levels/game_state.h"
#include "core/pools/pool_service.h"
#include "core/sound/feedback.h"
#include "interface/framework/home/reward_targets.h"
#include "interface/framework/kit/theme.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/engine.h"
#include "platform/particles/particle_image.h"
#include "platform/scene/scene.h"

namespace brim {
namespace {

struct RewardLayer {
  Ref<Node> node;
};

struct SceneRewardLayer {
  Ref<Node> node;
};

// Over the scene's interface and its floating texts, under every pop-up.
constexpr int kOverSceneOrder = theme::kSceneInterfaceOrder + 50;

// The order of the canvas that draws the node, or none outside any canvas.
std::optional<int> DrawnAtOrder(const Node& node) {
  // A nested canvas that does not override its order is passed over, and the climb goes on to the
  // one that decides.
  for (const Node* step = &node; step; step = step->parent()) {
    const Canvas* canvas = step->Get<Canvas>();
    if (canvas && (canvas->overrides_order() || canvas->IsOutermost())) return canvas->order();
  }
  return std::nullopt;
}

// The number of goal effects played and not yet settled. SweepBoardCoroutine waits for it to reach
// zero.
struct GoalParticles {
  int counter = 0;
};

}  // namespace

Node& RewardCurrencyParent() {
  Ref<Node>& layer = Engine::Global<RewardLayer>().node;
  if (!layer) {
    layer = Scene::Instance().root().AddChild("Rewards");
    // First of the scene to hear that the game ends, so that what is in flight is paid before the record is saved.
    layer->SetSiblingIndex(0);
    layer->Add<Canvas>(theme::kAbovePopupsOrder);
  }
  return *layer;
}

Node& RewardLayerFor(const Node& target) {
  const std::optional<int> order = DrawnAtOrder(target);
  // A target outside any canvas, or one drawn at or above the scene layer, needs the layer above
  // the pop-ups, or its icons could be hidden.
  if (!order || *order >= kOverSceneOrder) return RewardCurrencyParent();
  Ref<Node>& layer = Engine::Global<SceneRewardLayer>().node;
  if (!layer) layer = Scene::Instance().root().AddChild("RewardsOverScene").Add<Canvas>(kOverSceneOrder).node();
  return *layer;
}

AParticleImageComponent::AParticleImageComponent(EPoolId pool_id, ParticleImage& particle_image)
    : AParticleComponent(pool_id, particle_image), particle_image_(particle_image) {}

void AParticleImageComponent::OnRecycle() {
  ParticleImage& emitter = particle_image_;
  emitter.StopAndClear();
  // Each flight adds its own handlers. Left in place, they would fire again for the next user of
  // this pooled effect, with the old panel.
  for (Signal<>* signal : {&emitter.started, &emitter.particle_finished, &emitter.first_particle_finished,
                           &emitter.last_particle_finished, &emitter.stopped}) {
    signal->Clear();
  }
  // Settled before the base class signals OnPooled, so listeners find the account closed.
  Settle();
  AParticleComponent::OnRecycle();
}

void AParticleImageComponent::FlyTo(IPunchable& panel, Vec3 world_position, int count, Node& layer) {
  node().SetParent(layer);
  node().SetWorldPosition(world_position);
  const Ref<Node> target = panel.GetTargetTransform();
  // The panel is captured by plain reference, so the target's Ref serves as the sign that it still
  // exists. The sound plays either way.
  particle_image_.particle_finished.Add([&panel, target] {
    if (target) panel.PlayPunchEffect();
    PlayFeedback(CommonTypes::SFX_CURRENCY);
  });
  particle_image_.SetBurst(count);
  particle_image_.SetAttractor(target);
  Play();
}

void GenericParticleComponent::SetSprite(Sprite sprite) { GetParticleImage().SetSprite(std::move(sprite)); }

void GenericParticleComponent::Play(Vec3 world_position, IPunchable& panel, int count, Vec3 local_position_offset) {
  FlyTo(panel, world_position, count, RewardLayerFor(panel.GetTargetTransform()));
  // The offset comes after FlyTo, which sets the world position and would overwrite it.
  node().SetPosition(node().position() + local_position_offset);
}

int GoalParticleComponent::Counter() { return Engine::Global<GoalParticles>().counter; }

void GoalParticleComponent::Play(const Image& icon) {
  GetParticleImage().SetSprite(icon.sprite());
  GetParticleImage().SetAttractor(&icon.node());
  // An effect counts once however often it is played before it settles, which keeps the one
  // decrement in Settle in balance.
  if (!std::exchange(is_counted_, true)) ++Engine::Global<GoalParticles>().counter;
  AParticleComponent::Play();
}

void GoalParticleComponent::Settle() {
  if (std::exchange(is_counted_, false)) --Engine::Global<GoalParticles>().counter;
}

void HeartParticleComponent::Play(Vec3 world_position, IPunchable& lives_panel, int count) {
  GetParticleImage().last_particle_finished.Add([this] { Settle(); });
  FlyTo(lives_panel, world_position, count);
}

void AnimateHeart(int count, Vec3 start_pos, Action on_completed) {
  const RewardTargets* targets = RewardTargets::Existing();
  // Inside a level, or without reward targets, there is no flight and the callback runs at once.
  if (ILevelSession::Current() || !targets) return Invoke(on_completed);
  auto* hearts = PoolService::Instance()->Get<HeartParticleComponent>(EPoolId::HeartParticle);
  hearts->OnAnimationCompleted = std::move(on_completed);
  hearts->Play(start_pos, targets->lives(), count);
}

void HeartParticleComponent::Settle() { Invoke(std::exchange(OnAnimationCompleted, nullptr)); }

void LevelRewardParticleComponent::Play(Vec3 world_position, IPunchable& currency_panel, OwedRewards::Id reward) {
  // Pays what remains of an earlier reward before its id is overwritten.
  Settle();
  reward_ = reward;
  GetParticleImage().particle_finished.Add([this] { LandNextStep(); });
  // One icon per step, so each landing pays one share.
  FlyTo(currency_panel, world_position, OwedRewards::kStepCount);
}

void LevelRewardParticleComponent::LandNextStep() {
  // An id of 0 means nothing is owed, so icons that land after Settle pay nothing.
  if (reward_ != 0) OwedRewards::Instance()->PayNext(reward_);
}

void LevelRewardParticleComponent::Settle() {
  // The id is cleared before PayRest runs, so a call back into Settle cannot pay twice.
  if (reward_ != 0) OwedRewards::Instance()->PayRest(std::exchange(reward_, 0));
}

}  // namespace brim
