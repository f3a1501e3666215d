/*
 * Keeps the pile as a list of coins, bottom first, and derives the top run, the hidden coins and
 * the covered coins from it. Push and Pop change the list at once, while the nodes may still be
 * moving, so OnLateUpdate compares real positions with the slots each frame. The pulse and punch
 * sequences decide when a stack is ready: both a collection and the return to the pool after Kill
 * wait for them. OnRecycle then clears what the next user of the pooled stack must not inherit.
 */
#include "level/stacks/stack_component.h"

#include <algorithm>
#include <ranges>

#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/pools/pool_service.h"
#include "core/settings/game_settings.h"
#include "core/settings/settings_service.h"
#include "core/sound/feedback.h"
#include "level/board/board_events.h"
#include "level/effects/board_effects.h"
#include "level/stacks/coin_component.h"
#include "level/stacks/coin_model.h"

namespace brim {
namespace {

// Both effects run down the stack in this time, however tall it is.
constexpr float kWaveSeconds = 0.125f;

constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.125f;
constexpr float kPulseReturnDelay = 0.15f;
constexpr Color kPulseGlow{5, 5, 5, 5};

constexpr Vec3 kPunchScale{0.65f, 0.025f, 1.5f};
constexpr float kPunchReturnDelay = 0.1f;
constexpr float kSnapSeconds = 0.075f;

Layer ItemLayer(EStackPlace place) {
  return place == EStackPlace::Board ? CommonTypes::LAYER_BOARD_ITEM : CommonTypes::LAYER_HOLDER_ITEM;
}

Tween Glow(MeshRenderer& renderer, Color glow) {
  return tween::To(
      renderer, [&renderer] { return renderer.glow(); }, [&renderer](Color now) { renderer.SetGlow(now); }, glow,
      kPulseSeconds);
}

// Position and scale must both match, so a coin that is squashed or swollen by an effect does not
// count as resting, even in its slot.
bool RestsInSlot(const AItemComponent& item, int index) {
  constexpr float kTolerance = 0.002f;
  const Node& node = item.node();
  return glm::distance(node.position(), StackComponent::SlotPosition(index)) < kTolerance &&
         glm::distance(node.scale(), Vec3(1)) < kTolerance;
}

}  // namespace

StackComponent& StackComponent::Spawn(Node& parent, EStackPlace place) {
  StackComponent& stack = PoolService::Instance()->Spawn<StackComponent>(EPoolId::Stack, parent);
  // Set on every spawn, because OnRecycle leaves the old place and its layers as they were.
  stack.SetPlace(place);
  return stack;
}

Vec3 StackComponent::SlotPosition(int index) {
  return kUp * (static_cast<float>(index) * CommonTypes::STACK_ITEM_SPACING);
}

StackComponent::StackComponent()
    : items_parent_(node().AddChild("Items").SetPosition(SlotPosition(1) / 2.0f)),
      shadow_parent_(BuildStackShadow(node()).SetActive(false)) {}

void StackComponent::OnRecycle() {
  // An idle stack keeps no handle to its last effects.
  pulse_effect_sequence_.Kill();
  pulse_effect_sequence_ = {};
  punch_effect_sequence_.Kill();
  punch_effect_sequence_ = {};
  OnThrowStackComplete.Clear();
  ReturnRainbowPieces();
  // Only forgets the coins. Any still in the pile must have been removed before, as Discard does.
  item_components_.clear();
  shadow_parent_.SetActive(false);
  is_killed_ = is_hidden_ = false;
}

// --- The pile

AItemComponent* StackComponent::AddItem(int item_id) {
  const AItemBlueprint* blueprint = SettingsService::Instance()->GetGameSettings().GetItemBlueprint(item_id);
  if (!blueprint) return nullptr;
  AItemComponent& item = PoolService::Instance()->Spawn<AItemComponent>(blueprint->pool_id, items_parent_);
  // Must come before Push: with three coins in the pile the count is 3, which is the index of the
  // new coin's slot.
  item.node().SetPosition(SlotPosition(GetItemsCount()));
  item.Init(*blueprint);
  item.SetLayer(ItemLayer(place_));
  Push(item);
  return &item;
}

void StackComponent::AddItems(std::span<const int> item_ids) {
  for (const int item_id : item_ids) AddItem(item_id);
}

void StackComponent::RemoveItems() {
  while (AItemComponent* item = Pop()) item->Remove();
}

void StackComponent::Push(AItemComponent& item) {
  // Only the first coin of an empty pile becomes the shadow's source; later coins leave it alone.
  if (IsEmpty()) {
    shadow_source_ = item;
    shadow_parent_.ResetTransform().SetActive(true);
  }
  item_components_.push_back(item);
}

AItemComponent* StackComponent::Pop() {
  AItemComponent* top = Peek();
  if (!IsEmpty()) item_components_.pop_back();
  // A popped coin is no longer visited by OnLateUpdate, so it would otherwise fly off with only
  // its edge drawn.
  if (top) top->SetCovered(false);
  return top;
}

AItemComponent* StackComponent::Peek() const { return IsEmpty() ? nullptr : item_components_.back().get(); }
int StackComponent::GetItemId() const { return IsEmpty() ? -1 : Peek()->GetId(); }
int StackComponent::GetItemValue() const { return IsEmpty() ? 0 : Peek()->GetValue(); }
bool StackComponent::IsPure() const { return !IsEmpty() && GetConsecutiveItemsCount() == GetItemsCount(); }

// Searches from the top for the first coin of another kind. Kinds 2, 3, 3, 3 from the bottom give
// 3; a pile of one kind gives its full size, and an empty one gives 0.
int StackComponent::GetConsecutiveItemsCount() const {
  const auto other_kind = [kind = GetItemId()](const AItemComponent* item) { return item->GetId() != kind; };
  return static_cast<int>(std::find_if(item_components_.rbegin(), item_components_.rend(), other_kind) -
                          item_components_.rbegin());
}

void StackComponent::SetPlace(EStackPlace place) {
  place_ = place;
  // The whole stack comes first and the coins second, because the recursive call also reaches the
  // coins and would leave them on the stack's layer.
  node().SetLayerRecursively(place == EStackPlace::Board ? CommonTypes::LAYER_BOARD_STACK
                                                         : CommonTypes::LAYER_HOLDER_STACK);
  items_parent_.SetLayerRecursively(ItemLayer(place));
}

// --- Hidden coins

void StackComponent::SetAsHiddenCell() {
  is_hidden_ = true;
  TryUpdateHiddenItems(false);
}

void StackComponent::TryUpdateHiddenItems(bool with_animation) {
  if (!is_hidden_ || IsEmpty()) return;
  // Index of the lowest coin in the top run. Seven coins with a run of three give 4, so 0 to 3 are
  // hidden and 4 to 6 shown.
  const int run_start = GetItemsCount() - GetConsecutiveItemsCount();
  std::vector<Vec3> uncovered;
  for (int index = 0; index < GetItemsCount(); ++index) {
    AItemComponent& item = *item_components_[index];
    // Noted before the update below clears the flag, so that the particles appear just where a
    // coin turns over.
    if (item.IsHidden() && index >= run_start) uncovered.push_back(item.node().WorldPosition());
    item.UpdateHiddenState(index < run_start);
  }
  if (!with_animation) return;
  HiddenCoinRevealParticleComponent::PlayAt(uncovered);
  PlayFeedback(CommonTypes::SFX_HIDDEN_COINS_REVEAL);
}

void StackComponent::RevealAllHiddenItems() {
  for (AItemComponent* item : item_components_) {
    if (item->IsHidden()) item->UpdateHiddenState(false);
  }
}

// --- Effects

void StackComponent::PlayPulseEffect() {
  pulse_effect_sequence_.Kill(true);
  pulse_effect_sequence_ = tween::Sequence(*this).OnComplete([this] {
    // Puts the kind's or the hidden material back on the coins still in the pile, ending the
    // glow's changes to their own copies.
    for (AItemComponent* item : item_components_) item->FetchMaterial();
  });
  float time = 0;
  for (AItemComponent* item : std::views::reverse(item_components_)) {
    pulse_effect_sequence_.Insert(time, tween::Scale(item->node(), kPulseScale, kPulseSeconds))
        .Insert(time, Glow(item->GetRenderer(), kPulseGlow))
        .Insert(time + kPulseReturnDelay, tween::Scale(item->node(), 1, kSnapSeconds))
        .Insert(time + kPulseReturnDelay, Glow(item->GetRenderer(), kBlack));
    // Ten coins start 0.0125 s apart, so the bottom one starts at 0.1125 s and its glow has faded
    // at 0.3875 s.
    time += kWaveSeconds / static_cast<float>(GetItemsCount());
  }
  PlayFeedback(CommonTypes::SFX_STACK);
}

void StackComponent::PlayPunchEffect() {
  punch_effect_sequence_.Kill(true);
  punch_effect_sequence_ = tween::Sequence(*this);
  float time = 0;
  // The run is measured here, so a transfer has to call this before it pops any coin. The spacing
  // still divides by the whole pile: a run of 4 in a pile of 10 also starts 0.0125 s apart.
  for (AItemComponent* item : std::views::reverse(item_components_) | std::views::take(GetConsecutiveItemsCount())) {
    punch_effect_sequence_.Insert(time, tween::Scale(item->node(), kPunchScale, kSnapSeconds))
        .Insert(time + kPunchReturnDelay, tween::Scale(item->node(), 1, kSnapSeconds));
    time += kWaveSeconds / static_cast<float>(GetItemsCount());
  }
}

bool StackComponent::IsReadyToCollect() const {
  return !pulse_effect_sequence_.IsPlaying() && !punch_effect_sequence_.IsPlaying();
}

// Coins belong to the pile before they have arrived, so what covers what is read from where they are.
void StackComponent::OnLateUpdate() {
  bool above_rests = false;
  for (int index = GetItemsCount() - 1; index >= 0; --index) {
    AItemComponent* item = item_components_[index];
    if (!item) continue;
    const bool rests = RestsInSlot(*item, index);
    // Going down from the top, a coin is covered only if it and the one above both rest. While a
    // coin is still flying in, the one below it keeps its full look, and the top coin is never
    // covered.
    item->SetCovered(rests && above_rests);
    above_rests = rests;
  }
  FollowWithShadow();
}

// The shadow stays on the ground under the bottom coin, also when that is leaving.
void StackComponent::FollowWithShadow() {
  if (!shadow_source_) {
    shadow_parent_.SetActive(false);
    return;
  }
  const Node& coin = shadow_source_->node();
  const bool is_mine = coin.parent() == &items_parent_;
  // A coin that has left for another parent is brought back into this stack's space; the product
  // then drops the height, keeping the shadow on the ground.
  const Vec3 position = (is_mine ? coin.position() : node().ToLocal(coin.WorldPosition())) * Vec3(1, 0, 1);
  const float own_scale = node().WorldScale().x;
  // Dividing by the stack's own scale cancels it: a coin of world scale 0.5 under a stack of scale
  // 2 gives 0.25. A stack scaled to zero uses the coin's local scale, to avoid dividing by zero.
  const float scale = is_mine || own_scale == 0 ? coin.scale().x : coin.WorldScale().x / own_scale;
  if (position != shadow_parent_.position()) shadow_parent_.SetPosition(position);
  if (scale != shadow_parent_.scale().x) shadow_parent_.SetScale({scale, 1, scale});
}

// --- The end

void StackComponent::Kill() {
  // The exchange lets only the first call start the routine, so the stack is not put into its pool
  // twice.
  if (!std::exchange(is_killed_, true)) StartRoutine(KillRoutine());
}

Routine StackComponent::KillRoutine() {
  shadow_parent_.SetActive(false);
  events::Publish(StackKilledEvent{this});
  // Recycling kills both effect sequences, so returning the stack earlier would cut them off.
  co_await Until([this] { return IsReadyToCollect(); });
  PoolService::Instance()->Add(EPoolId::Stack, *this);
}

void StackComponent::Discard() {
  // The coins go first, since recycling the stack clears its list without returning them to their
  // pools.
  RemoveItems();
  PoolService::Instance()->Add(EPoolId::Stack, *this);
}

// --- The magic stack

void StackComponent::SetRainbowCoins() {
  // Dressing a stack again replaces its sleeves instead of adding a second set.
  ReturnRainbowPieces();
  for (AItemComponent* item : item_components_) {
    Node& piece = PoolService::Instance()->GetNode(EPoolId::RainbowCoinPiece);
    piece.SetParent(items_parent_);
    piece.ResetTransform().SetPosition(item->node().position() + kUp * kRainbowPieceRise).SetLayer(ItemLayer(place_));
    rainbow_coin_pieces_.push_back(piece);
    if (auto* coin = dynamic_cast<CoinComponent*>(item)) coin->OverrideText("<size=135%>?");
  }
}

void StackComponent::RemoveRainbowCoins() {
  RainbowFX::PlayAt(node().WorldPosition());
  for (AItemComponent* item : item_components_) {
    if (auto* coin = dynamic_cast<CoinComponent*>(item)) coin->ResetText();
  }
  ReturnRainbowPieces();
}

void StackComponent::ReturnRainbowPieces() {
  // The list is emptied before the loop, so no piece can be returned twice; pieces that no longer
  // exist are skipped.
  for (Node* piece : std::exchange(rainbow_coin_pieces_, {})) {
    if (piece) PoolService::Instance()->Add(EPoolId::RainbowCoinPiece, *piece);
  }
}

}  // namespace brim
