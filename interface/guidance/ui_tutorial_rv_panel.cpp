/*
 * Setup() stores the blueprint and finds the third stack, Show() lifts the highlighted layers on
 * the camera and starts the stack's effect, and Hide() undoes both. Setup() has to come before the
 * first Show(), which otherwise opens the screen without any highlight. The skip button, the
 * watched event and a change of game state all end in Hide().
 */
#include "interface/guidance/ui_tutorial_rv_panel.h"

#include "core/camera/camera_manager.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/settings/highlight_blueprint.h"
#include "interface/framework/kit/kit.h"
#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"
#include "level/holder/rv_third_stack.h"
#include "platform/base/log.h"
#include "platform/draw/canvas.h"

namespace brim {
namespace {

std::string_view NameOf(EHighlight type) { return type == EHighlight::Default ? "Default" : "RVThirdStackAnnounce"; }

}  // namespace

UITutorialRVPanel::UITutorialRVPanel() : layout_(BuildTutorialRVLayout(*this)) {
  Keep(layout_.skip.button.clicked.Subscribe([this] { Skip(); }));
}

void UITutorialRVPanel::Init() {
  OverlayUIScreenBase::Init();
  subscriptions_ += events::Subscribe<GameStateUpdatedEvent>([this](const auto&) {
    if (IsVisible()) Hide({}, /*immediately=*/true);
  });
  subscriptions_ += events::Subscribe<RVThirdStackWatchedEvent>([this](const auto&) {
    if (IsVisible()) Hide();
  });
}

void UITutorialRVPanel::Setup(const SimpleHighlightBlueprint& target_highlight_blueprint) {
  const GameManager* game = GameManager::Instance();
  // Without a game the reference stays null and SetHighlightEffect() does nothing.
  rv_third_stack_ = game ? &game->GetHolderController().GetRVThirdStack() : nullptr;
  // Only the address is kept, so the blueprint must outlive its use by this screen.
  highlight_blueprint_ = &target_highlight_blueprint;
  layout_.description_text.SetText(target_highlight_blueprint.description_text);
  if (target_highlight_blueprint.type != EHighlight::RVThirdStackAnnounce) {
    LogError("Trying to initialize UITutorialRVPanel with a blueprint of type of {0} instead of {1}",
             NameOf(target_highlight_blueprint.type), NameOf(EHighlight::RVThirdStackAnnounce));
    Hide();
  }
}

void UITutorialRVPanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  if (!highlight_blueprint_) return;
  CameraManager::Instance()->HighlightLayers(highlight_blueprint_->layer_mask);
  is_highlighting_ = true;
  // Concealed first, so that a button left from an earlier showing does not stay on a highlight
  // that cannot be skipped.
  layout_.skip.Conceal(*this);
  // On the level's clock, which a pause stops.
  if (highlight_blueprint_->player_can_skip) layout_.skip.Reveal(*this, highlight_blueprint_->skip_delay_duration);
  SetHighlightEffect(true);
}

void UITutorialRVPanel::Skip() {
  if (IsVisible() && highlight_blueprint_ && highlight_blueprint_->player_can_skip) Hide();
}

void UITutorialRVPanel::Hide(Action on_completed, bool immediately) {
  OverlayUIScreenBase::Hide(std::move(on_completed), immediately);
  tween::Kill(*this);
  SetHighlightEffect(false);
  // The exchange lets one Show() lead to one restore: a second Hide(), or the one in Setup()
  // before any showing, finds the flag false and leaves the camera alone. The flag is cleared even
  // when there is no game manager.
  if (std::exchange(is_highlighting_, false) && GameManager::Instance()) {
    CameraManager::Instance()->RestoreHighlights();
  }
}

void UITutorialRVPanel::SetHighlightEffect(bool state) const {
  if (rv_third_stack_) rv_third_stack_->UpdateHighlightEffectState(state);
}

void UITutorialRVPanel::OnDestroy() { subscriptions_.Clear(); }

}  // namespace brim
