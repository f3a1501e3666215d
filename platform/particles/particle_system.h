// Particles in the world, on the game clock. They draw their own random numbers, so looks never change play. A system
// that is disabled drops its particles at once and raises nothing.
#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/draw/visual.h"
#include "platform/particles/particle_style.h"

namespace brim {

class ParticleSystem : public Drawable {
 public:
  // Later styles are drawn over earlier ones, and all of them over the meshes unless SetOnTop(false).
  explicit ParticleSystem(std::vector<ParticleStyle> styles) : ParticleSystem(std::move(styles), false) {}
  explicit ParticleSystem(ParticleStyle style) : ParticleSystem(std::vector{std::move(style)}) {}

  // Fires the bursts and starts the streams; particles still in the air fly on. Does nothing while disabled.
  void Play();
  // Ends the streams; what is in the air lives out its life.
  void Stop();
  // Also drops every particle, and raises nothing.
  void StopAndClear();
  // Plays whenever it is enabled, and now if it is.
  ParticleSystem& PlayOnEnable();
  // One more particle of every style, around a point of the world.
  void Emit(Vec3 world_position);

  // From Play until the streams have ended and the last particle is gone.
  bool IsPlaying() const { return playing_; }
  int particle_count() const { return static_cast<int>(particles_.size()); }
  // Multiplies the colours of every style.
  void SetTint(Color tint) { tint_ = tint; }

  void Paint(Painter& painter) const override;

  Signal<> started;
  // Once for each particle that reaches the end of its life, which for an attracted one is its arrival.
  Signal<> particle_finished;
  Signal<> first_particle_finished;
  Signal<> last_particle_finished;
  Signal<> stopped;

 protected:
  // A planar system spreads its particles in the xy plane only.
  ParticleSystem(std::vector<ParticleStyle> styles, bool planar);

  ParticleStyle& main_style() { return layers_.back().style; }

 private:
  struct Layer {
    ParticleStyle style;
    // The fraction of a particle that the stream owes.
    float owed = 0;
  };
  // What is drawn at birth. The rest follows from the age, so a frame that is not drawn costs one addition.
  struct Particle {
    const Layer* layer;
    // Negative while it waits for its turn.
    float age;
    float life;
    bool follows_node;
    Vec3 anchor;
    Vec3 start;
    Vec3 velocity;
    float size, angle, spin, tumble;
    Color color;
  };

  // Where a particle of the main style is shown, given where it would be by its own motion.
  virtual Vec3 Steer(Vec3 position, float /*progress*/) const { return position; }

  void OnEnable() override;
  void OnDisable() override { StopAndClear(); }
  void OnAnimate() override;
  void Stream(float seconds);
  void Report(int finished);
  Particle& Spawn(const Layer& layer, float turn, int color_index);
  Vec3 PickDirection(const ParticleStyle& style, float turn);
  float Pick(Between range) { return random_.Range(range.min, range.max); }
  Vec3 PositionAt(const Particle& particle, float age, float scale) const;

  std::vector<Layer> layers_;
  std::vector<Particle> particles_;
  Random random_;
  Color tint_ = kWhite;
  bool planar_;
  bool plays_on_enable_ = false;
  bool playing_ = false;
  bool streaming_ = false;
  bool any_finished_ = false;
  float time_ = 0;
  // Counts StopAndClear, so that a report notices when one of its listeners has called it.
  unsigned clearings_ = 0;
};

}  // namespace brim
