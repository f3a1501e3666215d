/*
 * Small behaviours that react to the presses and clicks of the button on their own node. Each
 * looks the button up in its constructor, so the button must be there first. Pointer events reach
 * PressMotion, whose Show picks up or down and leaves the drawing to the Pose of the subclass,
 * either set at once or tweened. A PressMotion given an analytics id also makes sure that an
 * AnalyticsButton sits beside it.
 */
#include "interface/framework/widgets/button_behaviours.h"

#include "core/sound/vibration_service.h"
#include "platform/services/analytics.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace brim {
namespace {

// Fails on a node without one.
Button& ButtonOn(const Node& node) { return *Ref(node.Get<Button>()); }

}  // namespace

AnalyticsButton::AnalyticsButton(std::string analytics_id) : analytics_id_(std::move(analytics_id)) {
  Keep(ButtonOn(node()).clicked.Subscribe([this] { TrackClick(); }));
}

void AnalyticsButton::TrackClick() const { Analytics::Instance().DesignEvent("button", analytics_id_); }

HapticButton::HapticButton(bool vibrate_on_down, bool vibrate_on_up)
    : button_(ButtonOn(node())), vibrate_on_down_(vibrate_on_down), vibrate_on_up_(vibrate_on_up) {}

void HapticButton::VibrateIf(bool wanted) const {
  VibrationService* vibration = VibrationService::Instance();
  // Interactability is read at the moment of the event, so a button disabled while held gives no
  // buzz on release. Without a vibration service nothing happens.
  if (wanted && vibration && button_.IsInteractable()) vibration->Haptic(HapticPreset::LightImpact);
}

PressMotion::PressMotion(Node& button_transform, float seconds, const std::string& analytics_id)
    : button_(ButtonOn(node())), button_transform_(button_transform), seconds_(seconds) {
  if (analytics_id.empty()) return;
  AnalyticsButton* analytics = node().Get<AnalyticsButton>();
  if (!analytics) analytics = &node().Add<AnalyticsButton>();
  // An id that is already set wins. Filling it in this late works because TrackClick reads the id
  // at each click.
  if (analytics->AnalyticsId().empty()) analytics->SetAnalyticsId(analytics_id);
}

void PressMotion::OnPointerDown(const PointerEvent&) {
  if (button_.IsInteractable()) Show(true);
}

void PressMotion::Show(bool down) {
  // A quick release would otherwise leave the downward tween running against the upward one. This
  // ends every tween on the graphic, also those started elsewhere.
  if (seconds_ > 0) tween::KillAllOf(button_transform_);
  Pose(button_transform_, down, seconds_);
}

MoveButton::MoveButton(Node& button_transform, const MoveButtonOptions& options)
    : PressMotion(button_transform, options.move_duration, options.analytics_id),
      up_position_(options.up_position),
      down_position_(options.down_position) {}

void MoveButton::Pose(Node& graphic, bool down, float seconds) const {
  // Only x and y come from the options; the graphic keeps its own depth.
  const Vec3 position(down ? down_position_ : up_position_, graphic.position().z);
  if (seconds > 0) {
    tween::MoveLocal(graphic, position, seconds);
  } else {
    graphic.SetPosition(position);
  }
}

ScaleButton::ScaleButton(Node& button_transform, const ScaleButtonOptions& options)
    : PressMotion(button_transform, options.scale_duration, options.analytics_id),
      scale_down_(options.scale_down),
      scale_up_(options.scale_up) {}

void ScaleButton::Pose(Node& graphic, bool down, float seconds) const {
  const Vec3 scale = down ? scale_down_ : scale_up_;
  if (seconds > 0) {
    tween::Scale(graphic, scale, seconds);
  } else {
    graphic.SetScale(scale);
  }
}

}  // namespace brim
