// What all blockers share: where they sit, how they hear of collections and tools, and the protocol by which every
// removal reaches the board, the cells and the goals. A family states its traits, builds its model in its constructor
// and overrides the hooks that it needs:
//
//   WoodComponent::WoodComponent() : ABlockerComponent({.pool_id = EPoolId::Wood}), model_(BuildWoodModel(node())) {}
//   void WoodComponent::OnInit(const LevelCellData& data) { health_ = data.wood_health; }
//   void WoodComponent::OnHit(EHitCause) { if (--health_ == 0) KillAtOnce(); }
//
// One line in blocker_catalogue.cpp then lets levels place it.
#pragma once

#include <vector>

#include "core/pools/poolable.h"
#include "level/board/cell_model.h"

namespace brim {

class BoardController;
class CellComponent;
struct CellCollectedEvent;
struct LevelCellData;

// Which collections hit a blocker. Adjacent is the 3x3 block of cells around it.
enum class ECollectionReach { None, OwnCell, Adjacent, Anywhere };
// From where it draws a merge that will be collected.
enum class EMergePull { None, OwnCell, Adjacent };
enum class EHitCause { Collection, Cannon, Hammer, Magnet, Firework };

struct BlockerTraits {
  // Also tells the families apart.
  EPoolId pool_id;
  // A locker makes its cell a wall.
  bool is_locker = true;
  EMergePull merge_pull = EMergePull::Adjacent;
  ECollectionReach reach = ECollectionReach::Adjacent;
  ETileLook tile = ETileLook::Default;
};

class ABlockerComponent : public Component, public IPoolableCallback {
 public:
  // Sets it up from the level's record. It hangs under the cell it covers, or under the board when it may cover more.
  void Init(BoardController& board, const std::vector<Ref<CellComponent>>& cells, const LevelCellData& data);
  // For one that another blocker places later, with MoveTo. Until then it is deaf to collections.
  void Init(BoardController& board);

  const BlockerTraits& traits() const { return traits_; }
  EPoolId GetPoolId() const { return traits_.pool_id; }
  bool IsLocker() const { return traits_.is_locker; }
  // Its removal has begun; it ignores every hit.
  virtual bool IsKilled() const { return is_killed_; }
  virtual bool HasMergePriority() const { return traits_.merge_pull != EMergePull::None; }
  // It may yet give the board work: it is being removed, or a tween with itself as the id is running.
  virtual bool IsBusy() const;

  // Callers walk a copy of the cell's blockers, since a hit may remove one.
  void TriggerByCannon() { Hit(EHitCause::Cannon); }
  void TriggerByHammer() { Hit(EHitCause::Hammer); }
  void TriggerByMagnet() { Hit(EHitCause::Magnet); }
  void TriggerByFirework() { Hit(EHitCause::Firework); }
  virtual void Hit(EHitCause cause);

  void OnSpawn() override {}
  void OnRecycle() final;

 protected:
  explicit ABlockerComponent(BlockerTraits traits) : traits_(traits) {}

  // It is registered on its cells by now.
  virtual void OnInit(const LevelCellData& /*data*/) {}
  // These two are not called once it is killed.
  virtual void OnHit(EHitCause /*cause*/) {}
  // A run of that kind was collected within reach.
  virtual void OnCollection(int /*item_id*/) { OnHit(EHitCause::Collection); }
  // Back in the pool, with or without a kill. Its routines, tweens and subscriptions have ended; the rest is the
  // family's to put back.
  virtual void OnReset() {}

  BoardController& board() const { return *board_; }
  // The first of its cells.
  CellComponent& cell() const { return *cells_.front(); }
  const std::vector<Ref<CellComponent>>& cells() const { return cells_; }
  // Leaves its cells and registers on this one. Its node stays where it is.
  void MoveTo(CellComponent& destination);
  // Holds a subscription until it goes back to its pool.
  void Listen(Subscription subscription) { subscriptions_ += std::move(subscription); }

  // The kill protocol. BeginKill marks it killed and locks the board; CompleteKill frees its cells and the board, and
  // counts it for its goal. Every BeginKill needs its CompleteKill.
  void MarkKilled() { is_killed_ = true; }
  void BeginKill();
  void CompleteKill();
  void ReturnToPool();
  // All three, with nothing in between.
  void KillAtOnce();

 private:
  void OnAnyCellCollected(const CellCollectedEvent& event);

  const BlockerTraits traits_;
  bool is_killed_ = false;
  Ref<BoardController> board_;
  std::vector<Ref<CellComponent>> cells_;
  Subscriptions subscriptions_;
};

// A blocker that the coins collected beside it fly into: the safe.
class ACoinCollectorComponent : public ABlockerComponent {
 public:
  virtual Node& GetCollectionParent() const = 0;
  // Once for each coin: Lock as it is sent, Trigger with its worth and Unlock as it arrives.
  virtual void Lock() = 0;
  virtual void Trigger(int damage_amount) = 0;
  virtual void Unlock() = 0;

 protected:
  using ABlockerComponent::ABlockerComponent;
};

}  // namespace brim
