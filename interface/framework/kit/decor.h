// What keeps a screen alive while nothing happens. The motions are components: they run whenever their node is active,
// also after a trip through a pool, and disabling one puts its node back at rest.
//
//   play.plate().node().Add<kit::Pulse>();
//
// They are there to invite a touch while the player is at the screen. Once it has gone untouched for a while, each
// finishes its cycle, or slows to a stop, and stays at rest until the next touch: a screen left alone is still, and a
// still picture is not drawn again.
#pragma once

#include "interface/framework/kit/basics.h"

namespace brim::kit {

// Untouched for this long, the screen's idle motions come to rest.
inline constexpr double kIdleRestSeconds = 20;

// Whether idle motions are to rest now.
bool IsLeftAlone();

// For motions with no rest pose to come back to: a share of their speed that falls to 0 within a second of the screen
// being left alone and climbs back to 1 at the next touch. Read it once a frame.
class Liveliness {
 public:
  float Advance();

 private:
  float share_ = 1;
};

class IdleMotion : public Component {
 protected:
  // `phase`, 0 to 1, is where in its cycle it begins.
  IdleMotion(float seconds, float phase) : seconds_(seconds), start_phase_(phase) {}

  // At phase 0 the node is at rest.
  virtual void Pose(float phase) = 0;

 private:
  void OnEnable() override {
    phase_ = start_phase_;
    resting_ = false;
  }
  void OnDisable() override { Pose(0); }
  void OnAnimate() override;

  float seconds_;
  float start_phase_;
  float phase_ = 0;
  bool resting_ = false;
};

// Breathes between scale 1 and 1 + `amount`.
class Pulse final : public IdleMotion {
 public:
  explicit Pulse(float amount = 0.05f, float seconds = 1.2f) : IdleMotion(seconds, 0), amount_(amount) {}

 private:
  void Pose(float phase) override;

  float amount_;
};

// Floats up and down about wherever the node is put.
class Bob final : public IdleMotion {
 public:
  explicit Bob(float height = 10, float seconds = 2.4f, float phase = 0)
      : IdleMotion(seconds, phase), height_(height) {}

 private:
  void Pose(float phase) override;

  float height_;
  float offset_ = 0;
};

// Rattles now and then, like something that wants to be opened.
class Wiggle final : public IdleMotion {
 public:
  explicit Wiggle(float degrees = 9, float seconds = 2.2f) : IdleMotion(seconds, 0), degrees_(degrees) {}

 private:
  void Pose(float phase) override;

  float degrees_;
};

// Now and then sweeps a band of light over the graphic on its node: button.face().Add<kit::Shine>().
class Shine final : public IdleMotion {
 public:
  explicit Shine(float seconds = 2.5f);

 private:
  void Pose(float phase) override;

  Graphic& graphic_;
};

// Slowly turning rays.
Image& AddSunburst(Node& parent, float size, Color color = theme::kGold, Spot spot = {});
Image& AddGlow(Node& parent, float size, Color color = kWhite, Spot spot = {});
// A few glints that come and go over an area.
Node& AddSparkles(Node& parent, Vec2 area, Color color = kWhite, Spot spot = {});

// A screen's main picture, floating before rays and glints. An empty `art` leaves the icon to be set later.
struct Showcase {
  Node& node;
  Image& icon;
};
Showcase AddShowcase(Node& parent, std::string_view art, float size = 400, Spot spot = {});

}  // namespace brim::kit
