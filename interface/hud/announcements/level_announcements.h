// The screens that tell of a hard level, a bonus level or a new feature before play begins.
#pragma once

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "interface/hud/announcements/level_announcements_layout.h"

namespace brim {

enum class ELevelType;
struct FeatureBlueprint;

// Leaves the front at once when the game state changes.
class AFleetingAnnouncePanel : public OverlayUIScreenBase {
 public:
  void Init() override;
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

class UIBonusLevelAnnouncePanel final : public OverlayUIScreenBase {
 public:
  UIBonusLevelAnnouncePanel() { BuildBonusLevelLayout(*this); }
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
