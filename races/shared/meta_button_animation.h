// The bar of a race's home button, and the show that a change of score makes on it: each point won flies into the
// button as an icon, and a loss lets the bar sink. It remembers no score; the button says from where to where.
#pragma once

#include <span>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace brim {

class Image;
class ParticleImage;
class Text;
namespace kit {
class ProgressBar;
}

// How far `value` is between the two ascending thresholds around it, 0 to 1. On a threshold the bar is full if
// `filled_on_reach`, and otherwise starts anew.
float GetSegmentFill(int value, std::span<const int> thresholds, bool filled_on_reach);

class MetaButtonAnimation : public Component {
 public:
  struct Parts {
    kit::ProgressBar& progress_bar;
    Node& icon_container;
    Text& quantity_label;
    // Siblings; the flying icons are made beside them.
    Node& animation_source;
    Node& animation_target;
    // On the target. Bursts overlap, so one emitter serves every landing.
    ParticleImage& collect_particles;
    Sprite flying_icon;
  };

  explicit MetaButtonAnimation(Parts parts) : parts_(std::move(parts)) {}

  void SetValue(int value, bool animated = false);
  // With equal amounts, calls back at once. Does not stop an earlier show.
  void AnimateProgress(int start_amount, int final_amount, Action on_complete = {});

  // The thresholds, ascending.
  std::vector<int> max_values{10};
  bool display_bar_filled_on_checkpoint_reach = false;
  // Shows "+1" too.
  bool always_display_quantity_label = false;

  // With every value that a show puts on the bar.
  Signal<int> ValueChangedDuringAnimation;

 private:
  Tween PlayGain(int start_amount, int count);
  Tween PlayLoss(int final_amount);
  void Launch(Node& icon, int value, bool ends_label);
  void ShowStep(int value, bool animated);
  void BumpIcon() const;

  Parts parts_;
  Tween bar_tween_;
};

}  // namespace brim
