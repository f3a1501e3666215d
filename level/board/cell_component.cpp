/*
 * Holds the state of one square and answers from it: a lock count, the stack in its slot and the
 * blockers on it. Questions about coins pass through to the stack, once a missing one has been
 * ruled out. Cells are pooled: Init gives the coordinate and subscribes to the kill events, and
 * OnRecycle undoes both. Through those events a dead stack or blocker leaves its cell. Highlight,
 * tile tint and explosion run as tweens, and the explosion's tween is also what IsBusy looks for.
 */
#include "level/board/cell_component.h"

#include <algorithm>

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "level/blockers/blocker_component.h"
#include "level/blockers/blocker_events.h"
#include "level/board/board_events.h"
#include "level/effects/board_effects.h"
#include "level/stacks/item_component.h"
#include "level/stacks/scatter.h"
#include "level/stacks/stack_component.h"
#include "platform/draw/image.h"
#include "platform/draw/mesh.h"

namespace brim {
namespace {

constexpr float kHighlightSeconds = 0.125f;
constexpr float kTileFadeSeconds = 0.25f;
constexpr float kExplodedShrinkDelay = 0.5f;

}  // namespace

CellComponent::CellComponent() : model_(BuildCellModel(node())) { UpdateHighlightState(false, true); }

void CellComponent::Init(Vec2Int coordinate) {
  coordinate_ = coordinate;
  // Set at once, without a fade, since the shade depends on the coordinate that has just arrived.
  model_.main_renderer.SetColor(TileColor(ETileLook::Default, coordinate_));
  subscriptions_ += events::Subscribe(this, &CellComponent::OnAnyStackKilled);
  subscriptions_ += events::Subscribe(this, &CellComponent::OnAnyBlockerKillCompleted);
}

void CellComponent::OnRecycle() {
  tween::KillAllOf(*this);
  // An idle cell keeps no handle to its last fade.
  tile_fade_.Kill();
  tile_fade_ = {};
  // Init subscribes again on the next use; a subscription kept here would make the cell handle
  // each event twice.
  subscriptions_.Clear();
  lock_counter_ = 0;
  coordinate_ = {0, 0};
  ResetStackComponent();
  ResetBlockerComponents();
  UpdateHighlightState(false, true);
  UpdateVisualState(true);
}

// Locks nest, so two Lock calls need two Unlock calls. A surplus Unlock stays at 0; at -1 the next
// Lock would leave the cell unlocked.
void CellComponent::Unlock() { lock_counter_ = std::max(0, lock_counter_ - 1); }

void CellComponent::SetStackComponent(StackComponent& stack) { stack_component_ = stack; }

// Each initialised cell hears of each killed stack, so it empties its slot only for its own.
void CellComponent::OnAnyStackKilled(const StackKilledEvent& event) {
  if (event.stack_component.get() == GetStackComponent()) ResetStackComponent();
}

bool CellComponent::HasItems() const { return stack_component_ && !stack_component_->IsEmpty(); }
int CellComponent::GetItemId() const { return HasItems() ? stack_component_->GetItemId() : -1; }
// Unlike the answers around it, this one tests only for the stack itself: a stack without coins
// reports its own count, while GetItemId gives -1.
int CellComponent::GetItemsCount() const { return stack_component_ ? stack_component_->GetItemsCount() : -1; }
bool CellComponent::IsPure() const { return HasItems() && stack_component_->IsPure(); }

int CellComponent::GetConsecutiveItemsCount() const {
  return HasItems() ? stack_component_->GetConsecutiveItemsCount() : -1;
}

bool CellComponent::HasLockerBlocker() const {
  return std::ranges::any_of(blocker_components_, [](const auto& blocker) { return blocker->IsLocker(); });
}

bool CellComponent::Holds(const ABlockerComponent* blocker) const {
  return blocker && std::ranges::count(blocker_components_, blocker, &Ref<ABlockerComponent>::get) > 0;
}

void CellComponent::AddBlockerComponent(ABlockerComponent& blocker) {
  // Adding a blocker twice keeps one entry, but its look is applied again.
  if (!Holds(&blocker)) blocker_components_.push_back(blocker);
  const ETileLook look = blocker.traits().tile;
  if (look == ETileLook::DiamondPiece) {
    ChangeMaterialToDiamondPiece();
  } else if (look != ETileLook::Default) {
    model_.main_renderer.SetColor(TileColor(look, coordinate_));
  }
}

void CellComponent::RemoveBlockerComponent(const ABlockerComponent& blocker) {
  // Each cell also hears of each finished blocker kill. Without this check a blocker elsewhere on
  // the board would make this tile fade too.
  if (!Holds(&blocker)) return;
  if (blocker.traits().tile != ETileLook::Default) ResetMainRendererMaterial();
  std::erase_if(blocker_components_, [&](const ABlockerComponent* held) { return held == &blocker; });
}

void CellComponent::OnAnyBlockerKillCompleted(const BlockerKillCompletedEvent& event) {
  if (event.blocker_component) RemoveBlockerComponent(*event.blocker_component);
}

void CellComponent::UpdateHighlightState(bool highlight_state, bool is_valid) {
  const TweenId id(*this, CommonTypes::TWEEN_CELL_HIGHLIGHT);
  Image& highlight = model_.highlight_renderer;
  // The previous highlight tween must end before the values below are set, or it would go on
  // changing scale and tint.
  tween::Kill(id, true);
  highlight.node().SetScale(0).SetActive(highlight_state);
  if (!highlight_state) {
    // Leaves the colour clear, so that the next highlight tints in from nothing; is_valid has no
    // effect when the highlight is off.
    highlight.SetColor(kClear);
    return;
  }
  tween::Sequence(*this)
      .SetId(id)
      .Join(tween::Tint(highlight, HighlightColor(is_valid), kHighlightSeconds))
      .Join(tween::Scale(highlight.node(), 1, kHighlightSeconds));
}

// Switches only the tile's renderer; the stack and the highlight are separate nodes and are not
// touched.
void CellComponent::UpdateVisualState(bool visual_state) { model_.main_renderer.SetEnabled(visual_state); }

void CellComponent::ResetMainRendererMaterial() { FadeTile(ETileLook::Default); }
void CellComponent::ChangeMaterialToDiamondPiece() { FadeTile(ETileLook::DiamondPiece); }

void CellComponent::FadeTile(ETileLook look) {
  // Two fades on one renderer would compete for its colour, so the newer replaces the older.
  tile_fade_.Kill();
  tile_fade_ = tween::Tint(model_.main_renderer, TileColor(look, coordinate_), kTileFadeSeconds);
}

void CellComponent::PlayPulseEffect() { CellPulseParticleComponent::PlayAt(node()); }

void CellComponent::Explode() {
  if (!stack_component_) return;
  // The id lets IsBusy find this sequence without a stored handle or flag.
  const Tween blast = tween::Sequence(*this).SetId({*this, CommonTypes::TWEEN_CELL_EXPLODE});
  ScatterCoins(*stack_component_, blast, {.shrink_delay = kExplodedShrinkDelay, .counts_for_goals = true});
  // The event comes from the sequence's completion, after the scatter that was added to it, and
  // not when Explode returns.
  blast.OnComplete([this] { events::Publish(CellExplodedEvent{this}); });
}

bool CellComponent::IsBusy() const {
  return tween::IsRunning({*this, CommonTypes::TWEEN_CELL_EXPLODE}) ||
         std::ranges::any_of(blocker_components_, [](const auto& blocker) { return blocker->IsBusy(); });
}

}  // namespace brim
