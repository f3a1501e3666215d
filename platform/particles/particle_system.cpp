/*
 * Gives birth to particles, ages them, reports their ends and draws them. A particle keeps only
 * what it drew at birth and its age; PositionAt works out its place from these, so nothing is
 * moved step by step and any age can be asked for. OnAnimate changes the list and Paint only reads
 * it. Particles point at their layers, so `layers_` must not change its size after the
 * constructor.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/draw/painter.h"
#include "platform/engine.h"

namespace brim {
namespace {

// How far back a particle looks to find the way it is flying.
constexpr float kHeadingSeconds = 0.01f;

// One per engine run and always seeded alike, so systems made in the same order get the same seeds
// in every run.
struct Seeds {
  Random source{0x5eed};
};

float SizeFactor(const ParticleStyle& style, float progress) {
  // Without a pop this is 1 from the start, and nothing is divided by zero.
  const float popped = progress < style.pop ? Evaluate(Ease::OutBack, progress / style.pop) : 1;
  return popped * Lerp(1.0f, style.end_size, Evaluate(style.size_ease, progress));
}

}  // namespace

ParticleSystem::ParticleSystem(std::vector<ParticleStyle> styles, bool planar)
    : random_(Engine::Global<Seeds>().source.NextBits()), planar_(planar) {
  std::size_t most_alive = 0;
  for (ParticleStyle& style : styles) {
    // Room for one burst and for the stream's particles that can be alive together, including
    // those that outlive their time by a long frame. It is a reserve and not a limit: further
    // calls to Play or Emit can grow the list.
    most_alive += style.burst + CeilToInt(style.rate * (style.life.max + Clock::kMaxGameStep)) + 1;
    layers_.push_back({std::move(style)});
  }
  particles_.reserve(most_alive);
  SetOnTop(!planar);
}

// Particles still flying from an earlier Play are kept.
void ParticleSystem::Play() {
  if (!IsActiveAndEnabled()) return;
  playing_ = streaming_ = true;
  any_finished_ = false;
  time_ = 0;
  for (const Layer& layer : layers_) {
    const ParticleStyle& style = layer.style;
    // A burst shares out the full turn between its particles, so that even a few look like an explosion.
    const float first_turn = random_.Value();
    for (int i = 0; i < style.burst; ++i) {
      // Each particle gets its own slice of the turn and strays over at most 0.7 of it. In a burst
      // of 4 with a first turn of 0.9, the second starts from 1.15, which wraps to 0.15.
      const float turn = Repeat(first_turn + (i + random_.Value() * 0.7f) / style.burst, 1);
      // A negative age is the wait before birth: with a delay of 0.5 and a stagger of 0.1, the
      // third starts at -0.7 and is not drawn until it reaches 0.
      Spawn(layer, turn, i).age = -(style.delay + style.stagger * i);
    }
  }
  started();
}

void ParticleSystem::Stop() { streaming_ = false; }

// Drops the particles without raising any signal. The count tells a Report in progress that a
// handler has cleared the system.
void ParticleSystem::StopAndClear() {
  ++clearings_;
  playing_ = streaming_ = false;
  particles_.clear();
}

ParticleSystem& ParticleSystem::PlayOnEnable() {
  plays_on_enable_ = true;
  Play();
  return *this;
}

// Adds one particle of each style, whatever its burst and rate, and leaves it at the given point
// even if the node moves.
void ParticleSystem::Emit(Vec3 world_position) {
  if (!IsActiveAndEnabled()) return;
  playing_ = true;
  for (const Layer& layer : layers_) {
    Particle& particle = Spawn(layer, random_.Value(), particle_count());
    particle.follows_node = false;
    particle.anchor = world_position;
  }
}

void ParticleSystem::OnEnable() {
  if (plays_on_enable_) Play();
}

// New stream particles come after the ageing, so they start at age 0. Signals come last, since
// their handlers may clear or restart the system.
void ParticleSystem::OnAnimate() {
  if (!playing_) return;
  const float seconds = Clock::Instance().delta();
  for (Particle& particle : particles_) particle.age += seconds;
  const auto finished = std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (streaming_) Stream(seconds);
  Report(static_cast<int>(finished));
}

void ParticleSystem::Stream(float seconds) {
  // Stays true only while some layer still has a stream to give, so a system of bursts alone stops
  // streaming in its first frame.
  streaming_ = false;
  for (Layer& layer : layers_) {
    if (layer.style.rate <= 0 || time_ >= layer.style.duration) continue;
    streaming_ = true;
    // The fraction left over is carried on: at 10 a second, a frame of 0.25 seconds owes 2.5, so
    // two are born and 0.5 waits.
    for (layer.owed += layer.style.rate * seconds; layer.owed >= 1; layer.owed -= 1) {
      Spawn(layer, random_.Value(), random_.Range(0, static_cast<int>(layer.style.colors.size())));
    }
  }
  time_ += seconds;
}

void ParticleSystem::Report(int finished) {
  const unsigned clearings = clearings_;
  const auto raise = [&](const Signal<>& signal) {
    if (clearings == clearings_) signal();
  };
  for (int i = 0; i < finished; ++i) {
    if (!std::exchange(any_finished_, true)) raise(first_particle_finished);
    raise(particle_finished);
  }
  // Looked at after the handlers, so one that called Play keeps the system going.
  if (streaming_ || !particles_.empty()) return;
  // Cleared before the signals, so that a handler can start the system again.
  playing_ = false;
  if (any_finished_) raise(last_particle_finished);
  raise(stopped);
}

// Draws all of the particle's random values at once. The node's rotation is taken in here, so
// turning the node later does not bend its path. The reference holds only until the list next
// changes.
ParticleSystem::Particle& ParticleSystem::Spawn(const Layer& layer, float turn, int color_index) {
  const ParticleStyle& style = layer.style;
  const Quat rotation = node().WorldRotation();
  const Vec3 direction = PickDirection(style, turn);
  const Vec3 in_box = style.box * Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  return particles_.emplace_back(Particle{
      .layer = &layer,
      .age = 0,
      .life = Pick(style.life),
      .follows_node = !style.left_behind,
      .anchor = node().WorldPosition(),
      .start = rotation * (style.offset + in_box + direction * style.radius),
      .velocity = rotation * direction * Pick(style.speed),
      .size = Pick(style.size),
      .angle = Pick(style.angle),
      .spin = random_.Value() < 0.5f ? Pick(style.spin) : -Pick(style.spin),
      .tumble = Pick(style.tumble),
      .color = style.colors.empty() ? kWhite : style.colors[color_index % style.colors.size()],
  });
}

Vec3 ParticleSystem::PickDirection(const ParticleStyle& style, float turn) {
  const Vec3 axis = Normalized(style.direction);
  if (planar_) {
    // Half of the turns go to each side of the direction. With a spread of {0, 180}, a turn of
    // 0.75 gives 90 degrees and 0.25 gives -90.
    const float across = 2 * turn - 1;
    return AngleAxis(std::copysign(Lerp(style.spread.min, style.spread.max, std::abs(across)), across), kForward) *
           axis;
  }
  // Drawing the height between the cosines, and not the angle itself, spreads directions evenly
  // over the sphere instead of crowding them at the axis. {90, 90} gives height 0 and width 1, a
  // ring.
  const float height = Pick({std::cos(glm::radians(style.spread.min)), std::cos(glm::radians(style.spread.max))});
  const float width = std::sqrt(std::max(0.0f, 1 - height * height));
  return Quat(kUp, axis) * Vec3(width * std::cos(2 * kPi * turn), height, width * std::sin(2 * kPi * turn));
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age, float scale) const {
  const ParticleStyle& style = particle.layer->style;
  // Inward motion counts time down, so the particle begins at the far end and reaches its start as
  // its life ends.
  const float t = style.inward ? particle.life - age : age;
  // The distance covered per unit of speed, which drag holds below 1 / drag: at speed 4 and drag
  // 2, a particle never gets past 2.
  const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * t)) / style.drag : t;
  const float fallen = style.gravity * (style.drag > 0 ? (t - coasted) / style.drag : t * t / 2);
  const Vec3 anchor = particle.follows_node ? node().WorldPosition() : particle.anchor;
  const Vec3 position = anchor + (particle.start + particle.velocity * coasted - kUp * fallen) * scale;
  return particle.layer == &layers_.back() ? Steer(position, age / particle.life) : position;
}

void ParticleSystem::Paint(Painter& painter) const {
  if (particles_.empty()) return;
  const float scale = node().WorldScale().x;
  const Quat to_viewer = painter.facing();
  for (const Layer& layer : layers_) {
    const ParticleStyle& style = layer.style;
    const Quat plane = style.facing == ParticleFacing::Ground ? AngleAxis(90, kRight) : to_viewer;
    painter.SetAdditive(style.additive);
    // The whole list is gone through once for each layer, so that later styles are painted over
    // earlier ones.
    for (const Particle& particle : particles_) {
      if (particle.layer != &layer || particle.age < 0) continue;
      const float progress = particle.age / particle.life;
      const Vec3 position = PositionAt(particle, particle.age, scale);
      float angle = particle.angle + particle.spin * particle.age;
      if (style.facing == ParticleFacing::Motion) {
        // The way it flies is the step from its place a moment ago, so gravity, drag and steering
        // all count. It is turned into the sprite's own plane, where flying straight up needs no
        // turn and flying right needs -90 degrees.
        const Vec3 heading =
            glm::inverse(plane) * (position - PositionAt(particle, particle.age - kHeadingSeconds, scale));
        angle += glm::degrees(std::atan2(-heading.x, heading.y));
      }
      // Tumbling narrows the width alone: nothing is left of it at 90 degrees, and it is full
      // again at 180.
      const Vec2 half = Vec2(std::abs(std::cos(glm::radians(particle.tumble * particle.age))), 1) *
                        (particle.size * SizeFactor(style, progress) / 2);
      Color color = particle.color * tint_;
      // With a fade from 0.6, a particle at 0.8 of its life has half its alpha.
      color.a *= 1 - InverseLerp(style.fade_from, 1, progress);

      const Mat4 place = glm::translate(Mat4(1), position) * glm::mat4_cast(plane * AngleAxis(angle, kForward));
      painter.SetTransform(glm::scale(place, Vec3(scale)));
      // One sharpness for the whole style, or every size on the way would be rasterised.
      const Vec2 detail(style.size.max * std::max(style.end_size, 1.0f));
      painter.DrawSprite(style.sprite, {-half, half}, color, {{0, 0}, {1, 1}}, detail);
    }
  }
}

}  // namespace brim
