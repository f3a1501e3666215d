/*
 * Runs the holder from deal to throw. During a drag MoveCurrentStack places the stack and casts a
 * ray; the gate it hits stays in gate_component_ until ThrowStack reads the landing cell from it.
 * The throw then belongs to a coroutine, and the holder refills at once from the watched third
 * stack or from the next one. Refills and swaps change the stack pointers immediately and only
 * animate the way there, while their tween ids keep IsInteractable false. A level start resets all
 * of this before dealing.
 */
#include "level/holder/holder_controller.h"

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/levels/level_service.h"
#include "core/levels/random_service.h"
#include "core/routines/coroutine_service.h"
#include "core/settings/tutorial_blueprint.h"
#include "core/sound/feedback.h"
#include "level/board/board_events.h"
#include "level/board/cell_component.h"
#include "level/effects/board_effects.h"
#include "level/game/area_controller.h"
#include "level/game/game_manager.h"
#include "level/holder/aim_line.h"
#include "level/holder/gate_component.h"
#include "level/holder/holder_events.h"
#include "level/holder/rv_third_stack.h"
#include "level/stacks/item_component.h"
#include "level/stacks/stack_component.h"
#include "level/stacks/throw_stack_coroutine.h"
#include "platform/physics/box_collider.h"

namespace brim {
namespace {

using CommonTypes::TWEEN_HOLDER_FILL;
using CommonTypes::TWEEN_HOLDER_SWAP;

constexpr float kFillSeconds = 0.25f;
constexpr float kRVFillSeconds = 0.35f;
constexpr float kSwapSeconds = 0.25f;
constexpr float kSwapPunch = 0.2f;
constexpr float kMoveAreaDepth = 5;

// The tutorial's current step, if it asks for a throw.
const TutorialStep* TaughtThrow() {
  const TutorialStep* step = GameManager::Instance()->GetCurrentTutorialStep();
  return step && step->goal == ETutorialGoal::ThrowStack ? step : nullptr;
}

// Without a step that asks for a throw, any cell is allowed.
bool TutorialAllowsThrowOnto(const CellComponent& cell) {
  const TutorialStep* step = TaughtThrow();
  return !step || step->board_cell_coordinate == cell.GetCoordinate();
}

bool TutorialAllowsSwap() {
  const TutorialStep* step = TaughtThrow();
  return !step || !step->disable_holder_swap;
}

// The side anchors are not scaled with the board, so a stack changes size on its way between them and the track.
void SlideHome(const Tween& sequence, StackComponent* stack, Node& anchor, float seconds) {
  // A slot may be empty, and then there is nothing to slide.
  if (!stack) return;
  // Keeping the world pose leaves the stack where it is seen, so the tween starts there and ends
  // at the new anchor's origin at scale 1.
  stack->node().SetParent(anchor, Pose::KeepWorld);
  sequence.Join(tween::MoveLocal(stack->node(), Vec3(0), seconds)).Join(tween::Scale(stack->node(), 1, seconds));
}

}  // namespace

void HolderController::Init() {
  Keep(events::Subscribe(this, &HolderController::OnGameStateUpdated));
  // Kinds made by upgrades are remembered here because later deals take them into account.
  Keep(events::Subscribe<UpgradedItemGeneratedEvent>(
      [this](const auto& event) { generated_item_ids_.Add(event.item_component->GetId()); }));
  parts_.rv_third_stack.Init();
}

void HolderController::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started) return;
  // Slides begun in the last level must not go on moving the holder's parts once new stacks are
  // dealt.
  tween::KillAllOf(*this);
  lock_counter_ = 0;
  preview_state_ = true;
  // Must come before the deals below, which would otherwise receive the last level's kinds.
  generated_item_ids_.Clear();
  Rest();

  const LevelBlueprint& level = *LevelService::Instance()->GetLevelBlueprint();
  slider_area_width_ = static_cast<float>(level.GetWidth()) * CommonTypes::CELL_SPACING;
  parts_.background.SetSize(slider_area_width_ + 1, 1);
  parts_.move_area_collider.SetSize({slider_area_width_ + 1, 0, kMoveAreaDepth});
  parts_.swap_indicator.ResetTransform();

  // Both deals draw from the same generator, so changing their order changes what each stack gets.
  next_stack_component_ = GenerateRandomStackComponent(parts_.next_stack_parent);
  current_stack_component_ = GenerateRandomStackComponent(parts_.current_stack_parent);
}

StackComponent* HolderController::GenerateRandomStackComponent(Node& parent) {
  const LevelBlueprint& level = *LevelService::Instance()->GetLevelBlueprint();
  RandomService& random = *RandomService::Instance();
  StackComponent& stack = StackComponent::Spawn(parent, EStackPlace::Holder);
  stack.AddItems(level.GetRandomStackData(random, generated_item_ids_.elements()));
  const bool can_hide = level.holder_can_generate_hidden_stack && !stack.IsPure();
  // The roll is drawn only for a stack that can hide, so changing can_hide also shifts later
  // draws.
  if (can_hide && level.holder_hidden_stack_chance >= random.GetRandomInteger(0, 100)) stack.SetAsHiddenCell();
  return &stack;
}

bool HolderController::IsInteractable() const {
  return !IsLocked() && !tween::IsRunning(TWEEN_HOLDER_FILL) && !tween::IsRunning(TWEEN_HOLDER_SWAP);
}

void HolderController::MoveCurrentStack(float x_position) {
  if (!IsInteractable()) return;
  // The first move of a drag switches the aim line on and announces the start; Rest clears the
  // flag for the next drag.
  if (!is_current_stack_moving_) {
    is_current_stack_moving_ = true;
    UpdatePreviewState(true);
    events::Publish(HolderMoveStartedEvent{});
  }
  const float reach = slider_area_width_ / 2;
  // Turns world x into board units and keeps it on the track: at a scale of 1.5, a finger at 6
  // gives 4, which a track 6 wide clamps to 3.
  parts_.current_stack_parent.SetPosition(
      {std::clamp(x_position / AreaController::ScaleFactor(), -reach, reach), 0, 0});
  // Comes after the move, because the ray starts at the stack parent's position.
  ThrowRaycast();
}

// While the preview is off, the next ThrowRaycast casts no ray and so drops the gate.
void HolderController::UpdatePreviewState(bool preview_state) {
  preview_state_ = preview_state;
  parts_.line.node().SetActive(preview_state);
}

void HolderController::ThrowRaycast() {
  const Vec3 origin = parts_.current_stack_parent.WorldPosition();
  const auto hit = preview_state_ ? Raycast(origin, kForward, MaskOf(CommonTypes::LAYER_GATE)) : std::nullopt;
  GateComponent* gate = hit ? hit->node->Get<GateComponent>() : nullptr;
  // Still the same lane, or still none: highlight and line are right already and are set only when
  // the aim changes lanes.
  if (gate == gate_component_) return;
  TryClearGateComponent();
  if (!gate) return;

  gate_component_ = gate;
  const CellComponent* landing = gate->GetEndCellComponent();
  // Red is for a cell that the tutorial forbids. A full lane has no landing cell, so the line
  // stays green and points at the gate itself.
  const bool is_valid = !landing || TutorialAllowsThrowOnto(*landing);
  gate->UpdateHighlightState(true, is_valid);
  parts_.line.SetValid(is_valid);
  parts_.line.PointAt((landing ? landing->node() : gate->node()).WorldPosition());
}

void HolderController::TryClearGateComponent() {
  if (gate_component_) gate_component_->UpdateHighlightState(false, true);
  gate_component_ = nullptr;
  parts_.line.PointAtNothing();
}

// Ends the drag without sound or event, which is why a level start can use it too.
void HolderController::Rest() {
  TryClearGateComponent();
  is_current_stack_moving_ = false;
  parts_.line.node().SetActive(false);
  parts_.current_stack_parent.SetPosition(Vec3(0));
}

// A successful throw comes through here as well, by way of BeginFill, so it ends with the same
// event as a returned stack.
void HolderController::ResetCurrentStackPosition(bool with_reject_sound) {
  Rest();
  if (with_reject_sound) PlayFeedback(CommonTypes::SFX_REJECT, HapticPreset::MediumImpact);
  events::Publish(HolderMoveCompletedEvent{});
}

void HolderController::ThrowStack() {
  // Aiming at no lane returns the stack quietly; a full lane or a forbidden cell, tested next,
  // adds the reject sound.
  if (!gate_component_ || !current_stack_component_) return ResetCurrentStackPosition(false);
  CellComponent* landing = gate_component_->GetEndCellComponent();
  if (!landing || !TutorialAllowsThrowOnto(*landing)) return ResetCurrentStackPosition(true);

  CoroutineService::Instance()->Run<ThrowStackCoroutine>(*this, *current_stack_component_, *landing);
  // The stack now belongs to the throw; the refill below puts another in its place.
  current_stack_component_ = nullptr;
  PlayFeedback(CommonTypes::SFX_THROW, HapticPreset::MediumImpact);
  if (parts_.rv_third_stack.IsRVWatched()) {
    FillWithRVStack();
  } else {
    Fill();
  }
}

// Ends the drag and any refill still running before a new sequence takes the fill id.
Tween HolderController::BeginFill() {
  ResetCurrentStackPosition(false);
  tween::Kill(TWEEN_HOLDER_FILL, true);
  return tween::Sequence(*this).SetId(TWEEN_HOLDER_FILL);
}

void HolderController::Fill() {
  const Tween fill = BeginFill();
  current_stack_component_ = next_stack_component_;
  next_stack_component_ = GenerateRandomStackComponent(parts_.next_stack_parent);
  // Set before SlideHome, which starts from wherever the stack stands.
  next_stack_component_->node().SetWorldPosition(parts_.next_stack_enter_parent.WorldPosition());
  SlideHome(fill, current_stack_component_, parts_.current_stack_parent, kFillSeconds);
  SlideHome(fill, next_stack_component_, parts_.next_stack_parent, kFillSeconds);
}

// Deals nothing: the next stack stays, and the third slot is emptied so that the stack is not held
// twice.
void HolderController::FillWithRVStack() {
  const Tween fill = BeginFill();
  current_stack_component_ = std::exchange(parts_.rv_third_stack.stack_component_, nullptr);
  SlideHome(fill, current_stack_component_, parts_.current_stack_parent, kRVFillSeconds);
  parts_.rv_third_stack.LockPile();
}

void HolderController::Swap() {
  if (!TutorialAllowsSwap()) return;
  Exchange(next_stack_component_, parts_.next_stack_parent)
      .Join(tween::PunchScale(parts_.swap_indicator, Vec3(kSwapPunch), kSwapSeconds, 1, 1))
      .Join(tween::RotateLocal(parts_.swap_indicator, {0, 360, 0}, kSwapSeconds, Turn::By));
}

void HolderController::SwapWithRVStack() {
  RVThirdStack& slot = parts_.rv_third_stack;
  if (slot.IsRVWatched() && TutorialAllowsSwap()) Exchange(slot.stack_component_, slot.StackParent());
}

// `other` refers to the slot's own pointer, so the swap also updates the slot; afterwards it holds
// the former current stack. The sequence is returned so that Swap can join the indicator's spin to
// it.
Tween HolderController::Exchange(Ref<StackComponent>& other, Node& other_parent) {
  // A refill that is still sliding would pull its stacks toward their old anchors.
  tween::Kill(TWEEN_HOLDER_FILL, true);
  tween::Kill(TWEEN_HOLDER_SWAP, true);
  std::swap(current_stack_component_, other);
  Tween swap = tween::Sequence(*this).SetId(TWEEN_HOLDER_SWAP);
  SlideHome(swap, current_stack_component_, parts_.current_stack_parent, kSwapSeconds);
  SlideHome(swap, other, other_parent, kSwapSeconds);
  PlayFeedback(CommonTypes::SFX_SWAP, HapticPreset::MediumImpact);
  events::Publish(HolderSwapEvent{});
  return swap;
}

void HolderController::Shuffle() {
  // Between a throw and its refill, or with an emptied holder, there is nothing to replace.
  if (!current_stack_component_) return;
  current_stack_component_->Discard();
  ShuffleParticleComponent::PlayAt(parts_.current_stack_parent.WorldPosition());
  current_stack_component_ = GenerateRandomStackComponent(parts_.current_stack_parent);
}

}  // namespace brim
