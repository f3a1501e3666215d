/*
 * Plays the steps in order with is_locked_ as the gate between them: Execute closes it once a step
 * has begun, and the event handlers open it when that step's goal is met. The handlers judge each
 * event against tutorial_step_, so it must point at the running step. The static pointer lives
 * apart from the steps and is ended by level events or by OnDestroy.
 */
#include "interface/guidance/tutorial_coroutine.h"

#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/events/tutorial_events.h"
#include "core/settings/tutorial_blueprint.h"
#include "interface/guidance/tutorial_indicators.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"

namespace brim {

TutorialCoroutine::TutorialCoroutine(const TutorialBlueprint& blueprint) : tutorial_blueprint_(blueprint) {
  Keep(events::Subscribe<HolderSwapEvent>([this](const auto&) {
    if (tutorial_step_ && tutorial_step_->goal == ETutorialGoal::Swap) is_locked_ = false;
  }));
  Keep(events::Subscribe<LevelCompletedEvent>([this](const auto&) { KillStaticIndicator(); }));
  Keep(events::Subscribe<GameStateUpdatedEvent>([this](const GameStateUpdatedEvent& event) {
    if (event.game_state != EGameState::Started) KillStaticIndicator();
  }));
  Keep(events::Subscribe<StackThrowStartedEvent>([this](const StackThrowStartedEvent& event) {
    // Only a throw onto the step's own cell opens the gate: with a goal of (2, 3), a throw onto
    // (2, 4) leaves the step waiting, as does an event without a cell.
    if (tutorial_step_ && tutorial_step_->goal == ETutorialGoal::ThrowStack && event.cell_component &&
        event.cell_component->GetCoordinate() == tutorial_step_->board_cell_coordinate) {
      is_locked_ = false;
    }
  }));
}

Routine TutorialCoroutine::Execute() {
  co_await EndOfFrame();
  events::Publish(TutorialStartedEvent{});
  if (tutorial_blueprint_.use_static_indicator) {
    static_tutorial_indicator_component_ = &CreateIndicator(tutorial_blueprint_.static_indicator_data);
  }
  for (const TutorialStep& step : tutorial_blueprint_.steps) {
    TryClearPreviousIndicators();
    tutorial_step_ = &step;
    events::Publish(TutorialStepStartedEvent{&step});
    TryInstantiateIndicators();
    // Closed anew for each step, since the goal of the step before left it open.
    is_locked_ = true;
    if (step.goal == ETutorialGoal::AutoSkip) {
      co_await Seconds(step.duration);
    } else {
      co_await Until([this] { return !is_locked_; });
    }
    events::Publish(TutorialStepCompletedEvent{&step});
  }
  TryClearPreviousIndicators();
  // From here on no throw or swap matches a step, and GetCurrentStep gives none while the static
  // pointer lingers.
  tutorial_step_ = nullptr;
  // It stays until the level ends or leaves play, and goes after its fade.
  co_await Until([this] { return !static_tutorial_indicator_component_; });
  events::Publish(TutorialCompletedEvent{});
}

void TutorialCoroutine::OnDestroy() {
  // A run cancelled midway ends here too. Killed pointers finish their fade and removal by
  // themselves, without this routine.
  tutorial_step_ = nullptr;
  KillStaticIndicator();
  TryClearPreviousIndicators();
}

void TutorialCoroutine::TryInstantiateIndicators() {
  for (const TutorialIndicatorData& data : tutorial_step_->indicators) {
    tutorial_indicator_components_.emplace_back(&CreateIndicator(data));
  }
}

void TutorialCoroutine::TryClearPreviousIndicators() {
  for (const Ref<BaseIndicatorComponent>& indicator : tutorial_indicator_components_) {
    if (indicator) indicator->Kill();
  }
  tutorial_indicator_components_.clear();
}

void TutorialCoroutine::KillStaticIndicator() {
  if (static_tutorial_indicator_component_) static_tutorial_indicator_component_->Kill();
}

}  // namespace brim
