/*
 * Picks a random sprite, scale, direction of facing and speed once at the start, then moves its
 * node a little further right on each update until it wraps to the left.
 */
#include "interface/framework/widgets/cloud.h"

#include "platform/base/random.h"
#include "platform/draw/image.h"
#include "platform/time/clock.h"

namespace brim {
namespace {

constexpr Vec2 kSize{400, 200};
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 1.1f;

}  // namespace

Cloud::Cloud(Vec2 speed_range)
    : cloud_image_(node().SetSize(kSize).Add<Image>(Sprite("ui/cloud_1"))), cloud_speed_range_(speed_range) {}

void Cloud::OnStart() {
  Random& random = Random::Instance();
  cloud_image_.SetSprite(Sprite(random.Value() < 0.5f ? "ui/cloud_1" : "ui/cloud_2"));
  const float scale = random.Range(kSmallestScale, kLargestScale);
  // A negative x scale mirrors the picture, so two sprites give four shapes.
  node().SetScale({random.Value() > 0.5f ? -scale : scale, scale, 1});
  cloud_speed_ = random.Range(cloud_speed_range_.x, cloud_speed_range_.y);
}

// Moves in its parent's space, which stays meaningful while a pop-up around it is scaled to nothing.
void Cloud::OnUpdate() {
  // Only a resting cloud advances its liveliness, which then scales the speed; at zero the cloud
  // stays where it is.
  const float speed = rests_ ? cloud_speed_ * liveliness_.Advance() : cloud_speed_;
  if (speed == 0) return;
  const float x = node().position().x + speed * Clock::Instance().delta();
  node().SetPosition(x >= kWrapX ? -kWrapX : x, node().position().y);
}

}  // namespace brim
