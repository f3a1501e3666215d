/*
 * Supplies idle motions and the decorations that use them. IdleMotion moves a phase through a
 * repeating cycle and hands it to the subclass's Pose, while Spin, which has no rest pose, scales
 * its speed by Liveliness. Both ask IsLeftAlone, so one touch wakes them together. The decoration
 * builders attach these motions to ordinary icons.
 */
#include "interface/framework/kit/decor.h"

#include <algorithm>
#include <cmath>

#include "platform/input/pointer.h"
#include "platform/time/clock.h"

namespace brim::kit {
namespace {

constexpr float kSunburstDegreesPerSecond = -14;
// How long a motion without a rest pose takes to slow to a stop, or to get going again.
constexpr float kSettleSeconds = 1.2f;
// The part of their cycle in which the occasional motions move.
constexpr float kActiveShare = 0.3f;
constexpr float kWiggleSwings = 3;

// 0 at both ends of the cycle and 1 in its middle.
float Swell(float phase) { return 0.5f - 0.5f * std::cos(2 * kPi * phase); }

class Twinkle final : public IdleMotion {
 public:
  explicit Twinkle(float phase) : IdleMotion(2.2f, phase) { node().SetScale(0); }

 private:
  // The glint swells and fades in the first half of the cycle, peaking at phase 0.25, and stays at
  // scale 0 through the second.
  void Pose(float phase) override { node().SetScale(Swell(Clamp01(phase * 2))); }
};

// Slowly turns its node about the axis facing the viewer.
class Spin final : public Component {
 public:
  explicit Spin(float degrees_per_second) : degrees_per_second_(degrees_per_second) {}

 private:
  void OnAnimate() override {
    const float degrees = degrees_per_second_ * liveliness_.Advance() * Clock::Instance().delta();
    // At a standstill the node is not touched, so a still picture stays still. Normalizing stops
    // rounding errors from building up over many small turns.
    if (degrees != 0) node().SetRotation(glm::normalize(node().rotation() * AngleAxis(degrees, kForward)));
  }

  float degrees_per_second_;
  Liveliness liveliness_;
};

}  // namespace

bool IsLeftAlone() {
  return Clock::Instance().now(TimeBase::Real) - Pointer::Instance().touched_at() > kIdleRestSeconds;
}

float Liveliness::Advance() {
  const float step = Clock::Instance().delta(TimeBase::Real) / kSettleSeconds;
  // Changes in a straight line and stops at 0 and 1: a frame of 0.12 seconds moves the share by
  // 0.1. Each call takes a step, so a second one in the same frame would double the pace.
  share_ = IsLeftAlone() ? std::max(0.0f, share_ - step) : std::min(1.0f, share_ + step);
  return share_;
}

// Left alone, it plays on to the end of its cycle, which is its rest pose, and waits there.
void IdleMotion::OnAnimate() {
  if (!IsLeftAlone()) resting_ = false;
  if (resting_) return;
  const float phase = phase_ + Clock::Instance().delta() / seconds_;
  // From phase 0.95, a step of 0.1 gives 1.05. A screen in use carries on at 0.05; one left alone
  // goes to 0, is posed there once more and then returns early until a touch.
  resting_ = phase >= 1 && IsLeftAlone();
  phase_ = resting_ ? 0 : Repeat(phase, 1);
  Pose(phase_);
}

void Pulse::Pose(float phase) { node().SetScale(1 + amount_ * Swell(phase)); }

void Bob::Pose(float phase) {
  const float offset = height_ * std::sin(2 * kPi * phase);
  // Moves the node by the change in offset and not to a fixed place, so a position set from
  // elsewhere is kept. offset_ holds what is applied at present, and Pose(0) takes it off again.
  node().SetPosition(node().position() + kUp * (offset - offset_));
  offset_ = offset;
}

void Wiggle::Pose(float phase) {
  // Three swings fill the first 0.3 of the cycle, 0.66 of 2.2 seconds. Swell brings them in from
  // nothing and back to it, so the angle does not jump when the pause begins.
  const float t = Clamp01(phase / kActiveShare);
  node().SetAngle(degrees_ * Swell(t) * std::sin(2 * kPi * kWiggleSwings * t));
}

// The graphic must be on the node before this is added, as it is looked up here and the reference
// kept.
Shine::Shine(float seconds) : IdleMotion(seconds, 0), graphic_(*Ref(node().Get<Graphic>())) {}

void Shine::Pose(float phase) { graphic_.SetShine(Clamp01(phase / kActiveShare)); }

Image& AddSunburst(Node& parent, float size, Color color, Spot spot) {
  Image& rays = AddIcon(parent, "ui/sunburst", size, spot).SetColor(color);
  rays.node().Add<Spin>(kSunburstDegreesPerSecond);
  return rays;
}

Image& AddGlow(Node& parent, float size, Color color, Spot spot) {
  return AddIcon(parent, "ui/glow", size, spot).SetColor(color);
}

Node& AddSparkles(Node& parent, Vec2 area, Color color, Spot spot) {
  struct Glint {
    Vec2 place;
    float size;
    float phase;
  };
  // Places are fractions of the area, used as anchors, so they follow its size. The phases lie 0.2
  // apart, which makes the glints take turns.
  constexpr Glint kGlints[] = {{{0.1f, 0.8f}, 64, 0.2f},
                               {{0.92f, 0.68f}, 52, 0.6f},
                               {{0.2f, 0.16f}, 44, 0.8f},
                               {{0.74f, 0.94f}, 40, 0},
                               {{0.86f, 0.2f}, 60, 0.4f}};
  Node& sparkles = AddNode(parent, "Sparkles", area, spot);
  for (const Glint& glint : kGlints) {
    AddIcon(sparkles, "ui/sparkle", glint.size, {0, 0, glint.place}).SetColor(color).node().Add<Twinkle>(glint.phase);
  }
  return sparkles;
}

Showcase AddShowcase(Node& parent, std::string_view art, float size, Spot spot) {
  Node& node = AddNode(parent, "Showcase", Vec2(size), spot);
  AddSunburst(node, size * 1.3f);
  AddGlow(node, size * 1.1f, theme::PaletteOf(Tone::Gold).light);
  Image& icon = AddIcon(node, art, size * 0.72f);
  // The motion is on the picture and not on the returned node, which the owner can move or scale
  // freely. At size 400 the picture is 288 wide and floats 8 up and down.
  icon.node().Add<Bob>(size * 0.02f);
  AddSparkles(node, Vec2(size * 0.9f));
  return {node, icon};
}

}  // namespace brim::kit
