/*
 * Turns board events into goal progress. MakeGoal picks a class by the blueprint's type; its
 * constructor subscribes to one event type, and the class's Count decides whether an event matters
 * and how much it adds. The clipping, the pause check and the completion are left to
 * IncreaseCounter, so a Count needs none of them.
 */
#include "level/goals/goal_kinds.h"

#include "core/events/event_service.h"
#include "core/settings/goal_blueprint.h"
#include "level/blockers/blocker_component.h"
#include "level/blockers/blocker_events.h"
#include "level/board/board_events.h"
#include "level/stacks/coin_component.h"

namespace brim {
namespace {

// Ties a counter goal to one event type, so that a concrete goal only has to supply Count.
template <class Event>
class ListeningGoal : public ACounterGoalBehaviour {
 public:
  ListeningGoal(const GoalBlueprint& blueprint, int target) : ACounterGoalBehaviour(blueprint, target) {
    // The call through the member pointer is virtual, so the derived class's Count runs although
    // the base subscribes. Keep ties the subscription to the goal, and Kill ends it.
    Keep(events::Subscribe(this, &ListeningGoal::Count));
  }

 private:
  virtual void Count(const Event& event) = 0;
};

// Null when the collected item is not a coin, so callers must test the result.
const CoinComponent* CollectedCoin(const ItemCollectedEvent& event) {
  return dynamic_cast<const CoinComponent*>(event.item_component.get());
}

// The coins of one kind.
class CoinGoalBehaviour final : public ListeningGoal<ItemCollectedEvent> {
  using ListeningGoal::ListeningGoal;

  void Count(const ItemCollectedEvent& event) override {
    const CoinComponent* coin = CollectedCoin(event);
    if (coin && GetBlueprint().IsValid(coin->GetId())) IncreaseCounter(1, event.item_world_position);
  }
};

// The worth of all coins.
class RainbowCoinGoalBehaviour final : public ListeningGoal<ItemCollectedEvent> {
  using ListeningGoal::ListeningGoal;

  void Count(const ItemCollectedEvent& event) override {
    // Adds the coin's value and not 1: a coin worth 5 moves the counter by 5, whatever its kind.
    if (const CoinComponent* coin = CollectedCoin(event)) IncreaseCounter(coin->GetValue(), event.item_world_position);
  }
};

// Fits an event whose every occurrence counts as one; the event must have a world_position.
template <class Event>
class EveryEventGoal final : public ListeningGoal<Event> {
  using ListeningGoal<Event>::ListeningGoal;

  // The base class depends on Event, so IncreaseCounter is found only through this->.
  void Count(const Event& event) override { this->IncreaseCounter(1, event.world_position); }
};

using MailboxGoalBehaviour = EveryEventGoal<MailboxTriggeredEvent>;
using FireworkGoalBehaviour = EveryEventGoal<FireworkPieceExplodedEvent>;

// The removals of one family of blockers.
template <EPoolId kFamily>
class BlockerGoalBehaviour final : public ListeningGoal<BlockerKillCompletedEvent> {
  using ListeningGoal::ListeningGoal;

  void Count(const BlockerKillCompletedEvent& event) override {
    if (event.blocker_component->GetPoolId() == kFamily) IncreaseCounter(1, event.blocker_world_position);
  }
};

}  // namespace

// The goal keeps a reference to the blueprint, which must therefore outlive it.
std::unique_ptr<ACounterGoalBehaviour> MakeGoal(const GoalBlueprint& blueprint, int target) {
  using enum EGoalBehaviourType;
  switch (blueprint.behaviour_type) {
    case CoinBehaviour:
      return std::make_unique<CoinGoalBehaviour>(blueprint, target);
    case RainbowCoinBehaviour:
      return std::make_unique<RainbowCoinGoalBehaviour>(blueprint, target);
    case MailboxBehaviour:
      return std::make_unique<MailboxGoalBehaviour>(blueprint, target);
    case FireworkBehaviour:
      return std::make_unique<FireworkGoalBehaviour>(blueprint, target);
    case SafeBehaviour:
      return std::make_unique<BlockerGoalBehaviour<EPoolId::Safe>>(blueprint, target);
    case WoodBehaviour:
      return std::make_unique<BlockerGoalBehaviour<EPoolId::Wood>>(blueprint, target);
    case IceBehaviour:
      return std::make_unique<BlockerGoalBehaviour<EPoolId::Ice>>(blueprint, target);
    case GrassBehaviour:
      return std::make_unique<BlockerGoalBehaviour<EPoolId::Grass>>(blueprint, target);
    case SuitcaseBehaviour:
      return std::make_unique<BlockerGoalBehaviour<EPoolId::Suitcase>>(blueprint, target);
    case IngotBehaviour:
      return std::make_unique<BlockerGoalBehaviour<EPoolId::Ingot>>(blueprint, target);
    case CarBehaviour:
      return std::make_unique<BlockerGoalBehaviour<EPoolId::Car>>(blueprint, target);
    // The gems that a diamond throws, not the diamond itself.
    case DiamondBehaviour:
      return std::make_unique<BlockerGoalBehaviour<EPoolId::DiamondPiece>>(blueprint, target);
  }
  // The switch has no default, so a compiler can warn of a kind without a case; a value outside
  // the cases ends here.
  throw std::invalid_argument("unknown kind of goal");
}

}  // namespace brim
