// The bulbs around a wheel's rim and their three looks: a slow twinkle at rest, a chase while the wheel spins, and a
// flash for a win, after which they rest again.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace brim {

class Image;

class WheelRimLights : public Component {
 public:
  enum class Clip { Idle, Spinning, Win };

  // `bulbs` go round the rim clockwise from the top.
  explicit WheelRimLights(std::vector<Image*> bulbs) : bulbs_(std::move(bulbs)) {}

  // Idle and Spinning loop; Win plays once and raises `stopped`.
  void Play(Clip clip);
  Clip clip() const { return clip_; }

  Signal<WheelRimLights&> stopped;

 private:
  void OnAnimate() override;
  void Light(std::size_t bulb, float level) const;

  std::vector<Image*> bulbs_;
  Clip clip_ = Clip::Idle;
  float seconds_ = 0;
};

}  // namespace brim
