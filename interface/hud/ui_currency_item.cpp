/*
 * Builds a coin icon with a sparkle trail. Spawning starts the trail at the end of the frame, and
 * recycling resets the coin for its next use.
 */
#include "interface/hud/ui_currency_item.h"

#include "interface/framework/kit/basics.h"
#include "platform/particles/particle_image.h"

namespace brim {
namespace {

constexpr float kCoinSize = 96;

ParticleStyle Trail() {
  return {.sprite = Sprite("ui/sparkle"),
          .colors = {theme::kGold},
          .rate = 40,
          .life = 0.3f,
          .left_behind = true,
          .size = {30, 50},
          .end_size = 0};
}

}  // namespace

UICurrencyItem::UICurrencyItem() : trail_(node().AddChild("Trail").Add<ParticleImage>(Trail())) {
  kit::AddIcon(node(), "icons/coin", kCoinSize);
}

// The jump to its starting point must leave no streak.
Routine UICurrencyItem::StartTrail() {
  co_await EndOfFrame();
  trail_.Play();
}

void UICurrencyItem::OnRecycle() {
  // Glints still on screen go too, so they cannot show up in the next flight.
  trail_.StopAndClear();
  node().SetScale(1).SetRotation(kNoRotation);
}

}  // namespace brim
