// The screens that tell of a hard level, a bonus level or a new feature before play begins.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/hud/announcements/level_announcements_layout.h"

namespace brim {

enum class ELevelType;
struct FeatureBlueprint;

// They have no frame, so their words need a darker backdrop than a pop-up's.
inline constexpr OverlayOptions kAnnouncementOptions{.dim = 0.93f};

// Leaves the front at once when the game state changes.
class AFleetingAnnouncePanel : public OverlayUIScreenBase {
 public:
  void Init() override;

 protected:
  AFleetingAnnouncePanel() : OverlayUIScreenBase(kAnnouncementOptions) {}
};

// Hides by itself.
class UIHardLevelAnnouncePanel final : public AFleetingAnnouncePanel {
 public:
  UIHardLevelAnnouncePanel() : layout_(BuildHardLevelLayout(*this)) {}

  // Also sounds the warning. Does nothing for a level that is not hard.
  void Setup(ELevelType level_type) const;
  void Show(Action on_completed = {}) override;
  void Play() const;

 private:
  HardLevelLayout layout_;
};

// Stays until the player closes it.
class UIBonusLevelAnnouncePanel final : public OverlayUIScreenBase {
 public:
  UIBonusLevelAnnouncePanel() : OverlayUIScreenBase(kAnnouncementOptions) { BuildBonusLevelLayout(*this); }

  void Show(Action on_completed = {}) override;
};

class UIFeaturePanel final : public AFleetingAnnouncePanel {
 public:
  UIFeaturePanel() : layout_(BuildFeatureLayout(*this)) {}

  // Before every showing.
  void Setup(const FeatureBlueprint& feature_blueprint) const;
  void Show(Action on_completed = {}) override;

 private:
  void OnHideCompleted() override;

  FeatureLayout layout_;
};

}  // namespace brim
