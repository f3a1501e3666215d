// What can be added to any button: a report of its clicks, a buzz, and a graphic that moves or shrinks while it is
// pressed. Each goes on the button's node, after the button.
#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/ui/pointer_handlers.h"

namespace brim {

class Button;

class AnalyticsButton : public Component {
 public:
  explicit AnalyticsButton(std::string analytics_id = {});

  const std::string& AnalyticsId() const { return analytics_id_; }
  void SetAnalyticsId(std::string id) { analytics_id_ = std::move(id); }
  void TrackClick() const;

 private:
  std::string analytics_id_;
};

class HapticButton : public Component, public PressHandler {
 public:
  explicit HapticButton(bool vibrate_on_down = true, bool vibrate_on_up = true);

  void OnPointerDown(const PointerEvent&) override { VibrateIf(vibrate_on_down_); }
  void OnPointerUp(const PointerEvent&) override { VibrateIf(vibrate_on_up_); }

 private:
  void VibrateIf(bool wanted) const;

  Button& button_;
  bool vibrate_on_down_;
  bool vibrate_on_up_;
};

// Only an interactable button goes down; any button comes up, also when it is enabled.
class PressMotion : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Show(false); }

 protected:
  // With an `analytics_id` the button's clicks are reported under it, unless they already are under another.
  PressMotion(Node& button_transform, float seconds, const std::string& analytics_id);

  // At once when `seconds` is 0.
  virtual void Pose(Node& graphic, bool down, float seconds) const = 0;

 private:
  void OnEnable() override { Show(false); }
  void Show(bool down);

  Button& button_;
  Node& button_transform_;
  float seconds_;
};

struct MoveButtonOptions {
  Vec2 up_position{0, 0};
  Vec2 down_position{0, -10};
  float move_duration = 0;
  std::string analytics_id{};
};

class MoveButton final : public PressMotion {
 public:
  explicit MoveButton(Node& button_transform, const MoveButtonOptions& options = {});

 private:
  void Pose(Node& graphic, bool down, float seconds) const override;

  Vec2 up_position_;
  Vec2 down_position_;
};

struct ScaleButtonOptions {
  Vec3 scale_down{0.95f, 0.95f, 1};
  Vec3 scale_up{1, 1, 1};
  float scale_duration = 0;
  std::string analytics_id{};
};

class ScaleButton final : public PressMotion {
 public:
  explicit ScaleButton(Node& button_transform, const ScaleButtonOptions& options = {});

 private:
  void Pose(Node& graphic, bool down, float seconds) const override;

  Vec3 scale_down_;
  Vec3 scale_up_;
};

}  // namespace brim
