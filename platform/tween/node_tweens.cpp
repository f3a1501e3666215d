// The tweens that move, turn and scale nodes.
#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace brim::tween {
namespace {

// One way of reading and writing a node, so that each motion is written once for local and world space.
template <class Value>
struct Property {
  // The getter and setter must work in the same space, because Follow feeds what get read at the
  // start into the values it passes to set.
  Value (Node::*get)() const;
  Node& (Node::*set)(Value);
};

constexpr Property<Vec3> kLocalPosition{&Node::position, &Node::SetPosition};
// World tweens set a world value at each step, so the target does not shift when a parent moves
// during the tween.
constexpr Property<Vec3> kWorldPosition{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property<Vec3> kScale{&Node::scale, &Node::SetScale};
constexpr Property<Vec2> kSize{&Node::own_size, &Node::SetSize};
constexpr Property<Quat> kLocalRotation{&Node::rotation, &Node::SetRotation};
constexpr Property<Quat> kWorldRotation{&Node::WorldRotation, &Node::SetWorldRotation};

// `path` answers the value at a progress, given the value at the start.
template <class Value, class Path>
Tween Follow(Node& node, Property<Value> property, float seconds, Path path) {
  // The outer lambda runs when the tween starts, not when it is made, so `from` is the node's
  // value after any delay. Capturing the node by reference relies on it being the tween's owner:
  // the tween is dropped when the node goes.
  return Custom(node, seconds, [=, &node]() -> Apply {
    return [=, &node, from = (node.*property.get)()](float t) { (node.*property.set)(path(from, t)); };
  });
}

template <class Value>
Value Between(Value from, Value to, float t) {
  // Returns `to` itself at the end, since Lerp may be off by a rounding error. Progress may lie
  // outside 0 to 1 with the back easings, and Lerp then has to carry on past the ends.
  return t == 1 ? to : Lerp(from, to, t);
}

template <class Value>
Tween Straight(Node& node, Property<Value> property, Value to, float seconds) {
  return Follow(node, property, seconds, [to](Value from, float t) { return Between(from, to, t); });
}

Tween AlongAxis(Node& node, Property<Vec3> property, int axis, float to, float seconds) {
  // Reads the position afresh at each step and replaces one component, so a MoveX and a MoveY can
  // run on one node together. Writing back the whole starting position would undo the other
  // tween's work.
  return Follow(node, property, seconds, [=, &node](Vec3 from, float t) {
    Vec3 position = (node.*property.get)();
    position[axis] = Between(from[axis], to, t);
    return position;
  });
}

Tween Arc(Node& node, Property<Vec3> property, Vec3 to, float power, float seconds, int jumps) {
  const auto path = [=](Vec3 from, float t) {
    // Progress within the current hop. With 2 jumps and t = 0.25 it is 0.5, the top of the first
    // hop. A count below 1 is taken as one jump.
    const float in_jump = Repeat(t * std::max(jumps, 1), 1);
    // 4 * p * (1 - p) is 0 at both ends of a hop and 1 in the middle, so `power` is the exact
    // height above the straight line.
    return Between(from, to, t) + kUp * (4 * power * in_jump * (1 - in_jump));
  };
  return Follow(node, property, seconds, path).SetEase(Ease::Linear);
}

Tween Spin(Node& node, Property<Quat> property, Vec3 degrees, float seconds, Turn turn) {
  return Follow(node, property, seconds, [=](Quat from, float t) {
    // Multiplying on the right turns about the node's own axes. Scaling the angles before building
    // the rotation lets a turn of 360 degrees or more really go round.
    if (turn == Turn::By) return from * FromEuler(degrees * t);
    // Works from the rotation captured at the start, not the current one, so errors do not build
    // up from step to step.
    const Vec3 start = ToEuler(from);
    Vec3 change = degrees - start;
    if (turn == Turn::Shortest) {
      // From 350 to 10 degrees the change is 20, where the plain difference would be -340.
      for (int axis = 0; axis < 3; ++axis) change[axis] = DeltaAngle(start[axis], degrees[axis]);
    }
    return FromEuler(start + change * t);
  });
}

Tween Slerp(Node& node, Property<Quat> property, Quat to, float seconds) {
  // glm::slerp flips the sign of one quaternion when needed, which is what makes it take the
  // shorter way.
  return Follow(node, property, seconds, [to](Quat from, float t) { return glm::slerp(from, to, t); });
}

// 10 swings a second for half a second make 5. At least 2 are needed, because the last swing only
// returns to rest.
int SwingCount(float seconds, int vibrato) { return std::max(2, static_cast<int>(vibrato * seconds)); }

// Swings that grow longer and weaker, from rest to rest.
auto PunchWave(Vec3 punch, float seconds, int vibrato, float elasticity) {
  return [=, count = SwingCount(seconds, vibrato)](float t) {
    // Where a swing ends, as a share of the punch. Before the first and at the end of the last it
    // is 0, so the wave starts and finishes at rest. With 5 swings and elasticity 1 the peaks are
    // 1, -0.8, 0.6, -0.4 and 0.
    const auto peak = [&](int swing) {
      if (swing < 0 || swing >= count - 1) return 0.0f;
      return (1 - static_cast<float>(swing) / count) * (swing % 2 == 0 ? 1 : -Clamp01(elasticity));
    };
    // Swing n lasts n units, so 5 swings take 15. At t = 0.3 that is 4.5 units; the loop takes off
    // 1 and then 2, leaving 1.5 of the third swing's 3. Its bound on swing keeps rounding from
    // running past the last one.
    float time = t * count * (count + 1) / 2;
    int swing = 0;
    while (swing < count - 1 && time > swing + 1) time -= ++swing;
    // Slows into each peak. In the example above, half of the third swing eases to 0.75, and from
    // -0.8 to 0.6 that gives 0.25 of the punch.
    return punch * Between(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, time / (swing + 1)));
  };
}

// Unrelated frequencies on the three axes pass for noise.
auto ShakeWave(Vec3 strength, float seconds, int vibrato) {
  return [=, count = SwingCount(seconds, vibrato)](float t) {
    // The factor 1 - t fades the shake out and makes it exactly 0 at the end, whatever the sines
    // give there.
    return strength * glm::sin(Vec3(1, -1.37f, 0.83f) * (t * count * kPi)) * (1 - t);
  };
}

template <class Wave>
Tween Wobble(Node& node, Property<Vec3> property, float seconds, Wave wave) {
  // Adds the wave to the starting value, so a wave that ends at 0 puts the node back where it was.
  // Linear, because the wave already has its own timing.
  return Follow(node, property, seconds, [wave](Vec3 from, float t) { return from + wave(t); }).SetEase(Ease::Linear);
}

template <class Wave>
Tween Rock(Node& node, float seconds, Wave wave) {
  // The wave is in Euler degrees, applied on top of the starting rotation about the node's own
  // axes.
  const auto path = [wave](Quat from, float t) { return from * FromEuler(wave(t)); };
  return Follow(node, kLocalRotation, seconds, path).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Node& node, Vec3 to, float seconds) { return Straight(node, kWorldPosition, to, seconds); }
Tween MoveX(Node& node, float to, float seconds) { return AlongAxis(node, kWorldPosition, 0, to, seconds); }
Tween MoveY(Node& node, float to, float seconds) { return AlongAxis(node, kWorldPosition, 1, to, seconds); }
Tween MoveZ(Node& node, float to, float seconds) { return AlongAxis(node, kWorldPosition, 2, to, seconds); }
Tween MoveLocal(Node& node, Vec3 to, float seconds) { return Straight(node, kLocalPosition, to, seconds); }
Tween MoveLocalX(Node& node, float to, float seconds) { return AlongAxis(node, kLocalPosition, 0, to, seconds); }
Tween MoveLocalY(Node& node, float to, float seconds) { return AlongAxis(node, kLocalPosition, 1, to, seconds); }
Tween MoveLocalZ(Node& node, float to, float seconds) { return AlongAxis(node, kLocalPosition, 2, to, seconds); }

Tween Jump(Node& node, Vec3 to, float power, float seconds, int jumps) {
  return Arc(node, kWorldPosition, to, power, seconds, jumps);
}

Tween JumpLocal(Node& node, Vec3 to, float power, float seconds, int jumps) {
  // The arc rises along kUp in the parent's space, so under a tilted parent it leans with it.
  return Arc(node, kLocalPosition, to, power, seconds, jumps);
}

Tween Scale(Node& node, Vec3 to, float seconds) { return Straight(node, kScale, to, seconds); }
Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
Tween Resize(Node& node, Vec2 to, float seconds) { return Straight(node, kSize, to, seconds); }

Tween Rotate(Node& node, Vec3 degrees, float seconds, Turn turn) {
  return Spin(node, kWorldRotation, degrees, seconds, turn);
}

Tween RotateLocal(Node& node, Vec3 degrees, float seconds, Turn turn) {
  return Spin(node, kLocalRotation, degrees, seconds, turn);
}

Tween Rotate(Node& node, Quat to, float seconds) { return Slerp(node, kWorldRotation, to, seconds); }
Tween RotateLocal(Node& node, Quat to, float seconds) { return Slerp(node, kLocalRotation, to, seconds); }

Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // The punch is added to the scale, not multiplied: 0.2 takes a scale of 2 to 2.2 at the first
  // peak.
  return Wobble(node, kScale, seconds, PunchWave(punch, seconds, vibrato, elasticity));
}

Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Wobble(node, kLocalPosition, seconds, PunchWave(punch, seconds, vibrato, elasticity));
}

Tween PunchRotation(Node& node, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  return Rock(node, seconds, PunchWave(degrees, seconds, vibrato, elasticity));
}

Tween ShakePosition(Node& node, Vec3 strength, float seconds, int vibrato) {
  return Wobble(node, kLocalPosition, seconds, ShakeWave(strength, seconds, vibrato));
}

Tween ShakeRotation(Node& node, Vec3 degrees, float seconds, int vibrato) {
  return Rock(node, seconds, ShakeWave(degrees, seconds, vibrato));
}

}  // namespace brim::tween
