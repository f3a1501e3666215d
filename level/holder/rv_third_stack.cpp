/*
 * Runs the third slot between its two states, locked with an advert button and open with a stack.
 * A level's start locks it; the button's callback unlocks it, spawning a rainbow stack in the
 * slot. That stack's real kinds are chosen when its throw completes, from what the neighbouring
 * cells need at that moment. SetOpen changes the flag and both visuals together, so they agree.
 */
#include "level/holder/rv_third_stack.h"

#include "core/adverts/rv_button.h"
#include "core/common/common_types.h"
#include "core/events/event_service.h"
#include "core/levels/level_service.h"
#include "core/levels/random_service.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "interface/framework/kit/theme.h"
#include "level/board/board_controller.h"
#include "level/board/cell_component.h"
#include "level/game/game_manager.h"
#include "level/holder/holder_controller.h"
#include "level/stacks/stack_component.h"
#include "platform/draw/canvas.h"
#include "platform/particles/particle_system.h"
#include "platform/services/analytics.h"

namespace brim {
namespace {

using CommonTypes::MIN_MATCH_COUNT;

constexpr int kMagicStackSize = 10;
// Above, left, right: the order in which the neighbours are fed.
constexpr Vec2Int kFedNeighbours[] = {{0, 1}, {-1, 0}, {1, 0}};

// Above every pop-up and the highlight camera, below the curtain.
constexpr int kFrontOrder = theme::kAbovePopupsOrder - 1000;
constexpr float kBumpPunch = 0.1f;
constexpr float kBumpSeconds = 0.5f;

// Draws from the shared RandomService, so adding, dropping or moving a call changes the draws that
// follow it.
std::vector<int> DrawOneKind(std::span<const int> kinds, int count) {
  return LevelService::Instance()->GetLevelBlueprint()->GetRandomStackDataSingleColor(*RandomService::Instance(), kinds,
                                                                                      count);
}

// Bottom first: what each neighbour's top run lacks to be collected, then more of the last kind. Empty when there is
// nobody to feed.
std::vector<int> KindsForNeighbours(const BoardController& board, Vec2Int coordinate, int size) {
  std::vector<int> kinds;
  for (const Vec2Int offset : kFedNeighbours) {
    const CellComponent* neighbour = board.GetCellComponent(coordinate + offset);
    // Skips places outside the board, blocked cells and empty ones. A neighbour whose run is
    // already long enough passes but adds no coins.
    if (!neighbour || neighbour->HasBlocker() || neighbour->IsEmpty()) continue;
    kinds.insert(kinds.end(), std::max(0, MIN_MATCH_COUNT - neighbour->GetConsecutiveItemsCount()),
                 neighbour->GetItemId());
  }
  // Both fills up and cuts. With a size of 10, needs of 4 and 3 become 4 and 6; needs of 4, 5 and
  // 6 make 15 coins and lose the top five, so the neighbour fed last gets one.
  if (!kinds.empty()) kinds.resize(size, kinds.back());
  return kinds;
}

}  // namespace

// The button is set up even when the slot isn't offered, because UpdateHighlightEffectState can
// show it regardless.
void RVThirdStack::Init() {
  Keep(events::Subscribe(this, &RVThirdStack::OnGameStateUpdated));
  parts_.rv_button.Initialize(PLACEMENT_NAME, [this] { UnlockPile(); });
  // The setting counts levels from one and the player's level is compared as an index: a setting
  // of 5 gives 4.
  required_level_index_ = ABTestManager::Instance()->RVAdditionalPileLevelAppearance() - 1;
  SetActive(IsOffered());
}

bool RVThirdStack::IsOffered() const { return PlayerService::Instance()->GetLevel() >= required_level_index_; }

void RVThirdStack::SetActive(bool active) {
  node().SetActive(active);
  parts_.canvas.node().SetActive(active);
}

void RVThirdStack::OnGameStateUpdated(const GameStateUpdatedEvent& event) {
  if (event.game_state != EGameState::Started) return;
  // Takes back a free press granted by the highlight, so that it doesn't carry over into the new
  // level.
  parts_.rv_button.DontSkipNextAd();
  LockPile();
}

// Leaves stack_component_ as it is, so IsRVWatched, not the pointer, tells whether the slot is
// open.
void RVThirdStack::LockPile() {
  if (IsOffered()) Analytics::Instance().RewardedAdSuggested(PLACEMENT_NAME);
  SetOpen(false);
}

void RVThirdStack::UnlockPile() {
  events::Publish(RVThirdStackWatchedEvent{});
  stack_component_ = GenerateRandomStackComponent(parts_.stack_parent);
  SetOpen(true);
  parts_.magic_stack_on_fx.Play();
}

void RVThirdStack::SetOpen(bool is_open) {
  is_rv_watched_ = is_open;
  parts_.rv_button_object.SetActive(!is_open);
  parts_.swap_hint.SetActive(is_open);
}

// The coins get kind 0 as a placeholder beneath their rainbow look until OnThrowStackComplete
// replaces them.
StackComponent* RVThirdStack::GenerateRandomStackComponent(Node& parent) {
  StackComponent& stack = StackComponent::Spawn(parent, EStackPlace::Holder);
  // There is no choice to make, but the draw is part of the level's sequence of numbers.
  constexpr int kFirstKind[] = {0};
  stack.AddItems(DrawOneKind(kFirstKind, kMagicStackSize));
  stack.SetRainbowCoins();
  // The handler is static and works from the stack it is given, so it doesn't depend on this slot.
  stack.OnThrowStackComplete.Add(&RVThirdStack::OnThrowStackComplete);
  return &stack;
}

void RVThirdStack::OnThrowStackComplete(StackComponent& stack) {
  // Cleared at once so that the coins are converted a single time, not after later throws of the
  // same stack.
  stack.OnThrowStackComplete.Clear();
  stack.RemoveRainbowCoins();

  const GameManager& game = *GameManager::Instance();
  const BoardController& board = game.GetBoardController();
  const int size = stack.GetItemsCount();
  // The stack must already belong to a cell here, since that cell's coordinate is the centre of
  // the search. The size is read before the old coins go, so the new stack is equally tall.
  std::vector<int> kinds = KindsForNeighbours(board, board.GetCellComponent(stack)->GetCoordinate(), size);
  if (kinds.empty()) kinds = DrawOneKind(game.GetHolderController().GetGeneratedItemIds(), size);
  stack.RemoveItems();
  stack.AddItems(kinds);
}

void RVThirdStack::UpdateHighlightEffectState(bool state) {
  const TweenId id(*this, CommonTypes::TWEEN_POWER_UP_HIGHLIGHT);
  // The pulse loops forever and may be stopped in mid-swing, so it is killed and the scale put
  // back to 1 before either state is applied. Switching on twice therefore restarts one pulse
  // instead of stacking two.
  tween::Kill(id);
  parts_.rv_button_bump.SetScale(1);
  parts_.highlight_effect.SetActive(state);
  if (!state) return ResetUILayer();

  SetActive(true);
  AddUIObjectToFrontLayer();
  parts_.rv_button.SkipNextAd();
  tween::PunchScale(parts_.rv_button_bump, Vec3(kBumpPunch), kBumpSeconds, 1, 1).SetLoops(kForever).SetId(id);
}

void RVThirdStack::AddUIObjectToFrontLayer() const { parts_.canvas.SetOrder(kFrontOrder); }

void RVThirdStack::ResetUILayer() const { parts_.canvas.SetOrder(std::nullopt); }

}  // namespace brim
