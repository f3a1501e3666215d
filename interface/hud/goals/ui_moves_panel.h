// The moves left, which pulse together with the screen's edges once they run low.
#pragma once

#include "core/events/level_events.h"
#include "interface/framework/ui_panel.h"

namespace brim {

class Image;
class Text;

class UIMovesPanel : public UIPanel {
 public:
  struct Parts {
    Text& header_text;
    Text& left_move_text;
    // In the number's place on a level without a move limit.
    Image& endless_image;
    Image& vignette_image;
  };

  explicit UIMovesPanel(Parts parts) : parts_(parts) {}

  void Init() override;
  void PlayTensionAnimation();
  void KillTensionAnimation();
  bool IsTensionAnimationPlaying() const { return is_tension_animation_playing_; }
  // Empty on a level without a move limit.
  std::string_view text() const;

 private:
  void OnGameStateUpdated(const GameStateUpdatedEvent& event);
  void OnMoveCounterUpdated(const MoveCounterUpdatedEvent& event);

  Parts parts_;
  bool is_endless_ = false;
  bool is_tension_animation_playing_ = false;
};

}  // namespace brim
