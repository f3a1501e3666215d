// The placeholder that is shown where an advert would play: plainly labelled, with a countdown on real time and a
// button named "CloseAdvert". It closes by itself when the countdown ends.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace brim {

class Image;
class Text;

class AdvertScreen : public Component {
 public:
  // Hears, once the screen is gone, whether it was watched to its end.
  using Done = std::function<void(bool watched)>;

  static AdvertScreen& Show(bool is_rewarded, float seconds, Done done);
  AdvertScreen(bool is_rewarded, float seconds, Done done);

 private:
  void OnUpdate() override;
  void Redraw();
  void Close(bool watched);

  float seconds_;
  float seconds_left_;
  Done done_;
  Image* ring_;
  Text* number_;
  Node* play_sign_;
};

}  // namespace brim
