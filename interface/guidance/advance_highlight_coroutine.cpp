/*
 * Runs the steps of a blueprint one after another as a single routine. For each step Execute waits
 * for its start condition, shows the shared panel, adds the masks and the bubble, and waits for
 * the step to end. The game events subscribed to in the constructor reach the routine only through
 * OnCondition, which sets the two flags it polls. Input may be disabled for a step, and OnDestroy
 * gives it back if the routine is cut short.
 */
#include "interface/guidance/advance_highlight_coroutine.h"

#include "core/camera/camera_manager.h"
#include "core/common/game_utils.h"
#include "core/events/event_service.h"
#include "core/events/level_events.h"
#include "core/input/input_service.h"
#include "core/settings/highlight_blueprint.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/guidance/guidance_places.h"
#include "interface/guidance/highlight_panels.h"
#include "interface/guidance/ui_advance_highlight_panel.h"
#include "level/board/board_events.h"
#include "level/holder/holder_events.h"
#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"

namespace brim {
namespace {

using Condition = EAdvanceHighlightStepCondition;

}  // namespace

// The blueprint is held by reference and current_step_ points into its steps, so it must outlive
// this object.
AdvanceHighlightCoroutine::AdvanceHighlightCoroutine(const AdvanceHighlightBlueprint& blueprint)
    : advance_highlight_blueprint_(blueprint) {
  Keep(events::Subscribe<HolderSwapEvent>([this](const auto&) { OnCondition(Condition::HolderSwap); }));
  Keep(events::Subscribe<HolderMoveStartedEvent>([this](const auto&) { OnCondition(Condition::HolderMove); }));
  Keep(events::Subscribe<StackThrowCompletedEvent>([this](const auto&) { OnCondition(Condition::StackThrow); }));
}

bool AdvanceHighlightCoroutine::HoldInGamePanelQueue() const {
  return current_step_ && current_step_->hold_in_game_panel_queue;
}

// One event either starts the step or, once started, completes it; never both.
void AdvanceHighlightCoroutine::OnCondition(Condition condition) {
  if (!current_step_) return;
  // A step may name the same condition for both ends: with HolderMove twice, the first move starts
  // it and the second completes it.
  if (!is_started_ && current_step_->start_condition == condition) {
    is_started_ = true;
  } else if (!is_completed_ && current_step_->complete_condition == condition) {
    is_completed_ = true;
  }
}

Routine AdvanceHighlightCoroutine::Execute() {
  OverlayUIManager& overlays = *OverlayUIManager::Instance();
  advance_highlight_panel_ = overlays.GetOverlayUIOrNull<UIAdvanceHighlightPanel>();
  // The masks need both the camera and the panel; without either the highlight ends before its
  // first step.
  if (!CameraManager::Instance()->GetMainCamera() || !advance_highlight_panel_) co_return;
  UIAdvanceHighlightPanel& panel = *advance_highlight_panel_;

  for (const AdvanceHighlightStep& step : advance_highlight_blueprint_.steps) {
    current_step_ = &step;
    // A step without a start condition has no event to wait for, so it counts as started at once.
    if (step.start_condition == Condition::None) is_started_ = true;
    co_await Until([this] { return is_started_; });

    if (step.disable_inputs) {
      InputService::Instance()->Disable();
      // Remembered so that EnableInputs undoes only a Disable made here.
      inputs_disabled_ = true;
    }
    co_await Seconds(step.start_delay);
    // The last step's panel may still be fading, and would not hear a new request.
    co_await Until([&panel] { return IsAway(panel); });

    panel.SetSkipText(step.skip_text);
    panel.SetDescriptionText(step.description_text);
    panel.SetIgnoreRaycast(step.ignore_raycast);
    overlays.TryShowOverlayUIOrAddOnQueue(&panel, true, false);
    // The request may wait in the overlay queue, so masks and bubble are added only once the panel
    // shows.
    co_await Until([&panel] { return panel.IsVisible(); });
    // Masks come before the bubble, which may snap to one of them.
    AddMasks(step);
    PlaceTextBubble(step);

    if (step.player_can_skip) {
      co_await Seconds(step.skip_delay_duration);
      panel.EnableSkipButton();
      // A skippable step ends when the panel closes, whatever its complete condition says.
      co_await Until([&panel] { return !panel.IsVisible(); });
      is_completed_ = true;
    } else {
      co_await Until([this] { return is_completed_; });
    }

    // After a skip the panel is already hidden, so this matters for steps completed by an event.
    if (panel.IsVisible()) overlays.TryHideOverlayUIOrRemoveFromQueue(&panel, {}, false);
    if (step.disable_inputs) EnableInputs();
    // With no current step, OnCondition ignores events and the in-game panel queue is no longer
    // held.
    current_step_ = nullptr;
    is_started_ = is_completed_ = false;
    ++current_step_index_;
  }
}

void AdvanceHighlightCoroutine::AddMasks(const AdvanceHighlightStep& step) const {
  UIAdvanceHighlightPanel& panel = *advance_highlight_panel_;
  const Node& root = panel.GetRootParent();
  const Camera& camera = *CameraManager::Instance()->GetMainCamera();
  for (const AdvanceHighlightMask& mask : step.masks) {
    if (mask.type == EMaskType::WorldObject) {
      const auto to_world = [&mask](Vec3 point) { return mask.in_play_area ? AreaToWorld(point) : point; };
      const Vec3 half = mask.world_scale / 2.0f;
      const Vec3 centre = to_world(mask.world_position);
      // Converting two opposite corners and subtracting gives the size in world units, whatever
      // the area's offset. In an area scaled by 0.5, a box 2 wide at x = 3 has edges 4 and 2,
      // which become 2 and 1 before the offset: a width of 1.
      const Vec3 scale = to_world(mask.world_position + half) - to_world(mask.world_position - half);
      const Vec3 position = GameUtils::WorldToCanvasPosition(root, camera, centre);
      // Seen from above, a box's far corner may show below its near one; a hole is as large either way.
      const Vec2 size = glm::abs(GameUtils::WorldToCanvasSize(root, camera, Bounds{centre, scale})) + mask.padding;
      panel.AddMask(Vec2(position) + mask.offset, size);
      continue;
    }
    // An interface object, wherever its canvas puts it.
    const Node* object = FindWithTag(mask.object_tag);
    // A mask whose object is not found, or stands under no canvas, is left out; the other masks
    // are still added.
    if (!object || !object->GetInParents<Canvas>()) continue;
    const Rect rect = object->LocalRect();
    const Vec3 local = root.ToLocal(object->WorldPosition());
    // The object's position is its pivot, so the hole needs the rectangle's centre relative to it:
    // a minimum of (-100, 0) and a size of (200, 50) give (0, 25).
    const Vec2 centre = rect.min + rect.size() / 2.0f;
    panel.AddMask(Vec2(local) + mask.offset + centre, object->Size() + mask.padding);
  }
}

void AdvanceHighlightCoroutine::PlaceTextBubble(const AdvanceHighlightStep& step) const {
  UIAdvanceHighlightPanel& panel = *advance_highlight_panel_;
  Vec2 position = step.text_bubble_position;
  if (step.text_bubble_snap_to_mask) {
    // When snapping, the step's position is an offset from the mask. If there is no mask at that
    // index, it is used as it stands.
    if (const Node* mask = panel.GetAdvanceHighlightMask(step.text_bubble_snap_mask_index)) {
      position += Vec2(mask->position());
    }
  }
  panel.SetTextBubbleTransform(position, step.text_bubble_pivot, step.text_bubble_anchor_min,
                               step.text_bubble_anchor_max, step.text_bubble_scale, step.text_bubble_width);
}

void AdvanceHighlightCoroutine::EnableInputs() {
  // The flag is cleared as it is read, so a second call, such as from OnDestroy after a finished
  // step, doesn't enable input twice.
  if (!std::exchange(inputs_disabled_, false)) return;
  InputService::Instance()->Enable();
}

void AdvanceHighlightCoroutine::OnDestroy() {
  EnableInputs();
  CloseAtOnce(advance_highlight_panel_);
}

}  // namespace brim
