// What the player has been given but not yet received. A reward is decided once: its grants are written as an entry
// with an id, in the commit of the frame that records the claim deciding it. The grants are then paid at their moment,
// each through the player's or the lives' service with its analytics flow, and each payment shrinks the entry in the
// same commit as the balance. A start pays whatever is still owed, once, before the first screen. Screens only show.
// However many payments a frame makes, the record and the player's record are written once, as the frame commits, so
// that what it costs grows with what is owed, not with its square.
#pragma once

#include <cstddef>
#include <limits>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/container/dependency_container.h"
#include "core/player/rewards.h"
#include "platform/base/signal.h"
#include "platform/services/resource_flow.h"

namespace brim {

class Json;
class JsonReader;

struct OwedGrant {
  RewardType type = RewardType::Coins;
  // Coins, minutes of unlimited lives, lives or power-ups.
  int amount = 0;
  // The analytics flow's item type and id; an empty id is the resource's own name ("coins", "lives").
  std::string item_type;
  std::string item_id;
  ResourceFlowReason reason = ResourceFlowReason::Other;

  bool operator==(const OwedGrant&) const = default;
};

class OwedRewards : public Service<OwedRewards> {
 public:
  using Id = int;
  static constexpr std::string_view kFileName = "owed_rewards.json";
  // A level's coins land in this many steps.
  static constexpr int kStepCount = 10;
  // A grant gives no more than a balance holds: balances stop at the largest int.
  static constexpr int kLargestAmount = std::numeric_limits<int>::max();
  static constexpr Id kLargestId = std::numeric_limits<Id>::max();

  // Reads the entries, and pays every one that a start finds.
  void Init() override;

  // Records the reward; it reaches the disk with the frame's commit (at once outside a frame), and the player's record
  // with it. Every grant is paid, one of 0 too, since each reports its flow. Answers 0, and records nothing, for no
  // grants.
  Id Owe(std::vector<OwedGrant> grants);
  // Owes and pays at once, for a reward whose moment is its decision: it goes through the same records and flows.
  void Give(std::vector<OwedGrant> grants) { PayRest(Owe(std::move(grants))); }
  // What is left of an entry becomes `grants`: the multiplier's amount in place of the plain one, a spin's prize in
  // place of the spin.
  void Replace(Id id, std::vector<OwedGrant> grants);
  bool IsOwed(Id id) const;
  // What is left of the entry, in the order it is paid.
  std::span<const OwedGrant> Left(Id id) const;
  // All that is owed of one kind, over every entry.
  int Owed(RewardType type) const;

  // A store purchase that an earlier version asked for and never gave: an entry with no grants, which no start pays.
  // A start hands it to the shop, which gives the purchase if the store holds the product as owned, and drops it.
  Id AwaitPurchase(std::string_view product_id);
  // 0 when no purchase of that product is awaited.
  Id FindAwaitedPurchase(std::string_view product_id) const;
  // The products of the purchases awaited.
  std::vector<std::string> AwaitedPurchases() const;
  // Forgets the entry, paid or not.
  void Drop(Id id);

  // A store transaction whose goods have been given, in the commit that gives them: an entry with no grants, which no
  // start pays. The store hands a transaction over again until it hears, after that commit, that it is finished; this
  // entry keeps it from being given twice meanwhile, and goes once a start finds that the store no longer holds it.
  void KeepTransaction(std::string_view transaction_id);
  bool HoldsTransaction(std::string_view transaction_id) const;
  // Forgets every kept transaction but those listed.
  void KeepOnlyTransactions(std::span<const std::string> transaction_ids);

  // Pays the entry's next grant; false when nothing is left. The entry goes with its last grant.
  bool PayNext(Id id);
  // Pays what is left of the entry, each grant once.
  void PayRest(Id id);
  void PayEverything();

  // `rewards_amount` coins in ten steps: nine of a tenth each (whole division), the last what remains, never below 0.
  static std::vector<OwedGrant> CoinsInSteps(int rewards_amount, std::string_view item_type, ResourceFlowReason reason);
  // One grant a reward, in order.
  static std::vector<OwedGrant> Of(std::span<const RewardInfos> rewards, std::string_view item_type,
                                   ResourceFlowReason reason);

 private:
  struct Entry {
    Id id = 0;
    std::vector<OwedGrant> grants;
    // The store product whose purchase the entry awaits, if any.
    std::string awaited_purchase;
    // The store transaction whose goods were given, if any.
    std::string transaction;
    // The grants before this one are paid.
    std::size_t paid = 0;

    std::span<const OwedGrant> Left() const { return std::span(grants).subspan(paid); }
  };

  // An entry as the file holds it; a JsonError for what the game never writes.
  static Entry EntryFrom(const JsonReader& json);
  static Json EntryJson(const Entry& entry);
  static std::string RecordText(const std::list<Entry>& entries, Id last_id);
  Id NextId();
  void Add(Entry entry);
  // False when no entry has the id.
  bool Erase(Id id);
  Entry* Find(Id id);
  const Entry* Find(Id id) const;
  void Pay(const OwedGrant& grant);
  // Runs `change` with all it writes in one commit: the frame's, or outside a frame one of its own, which like every
  // commit also holds the record that the change leaves (DataFolder::committing).
  void InOneCommit(const Action& change);
  // Marks the record changed. It is written once, as the next commit begins: the frame's, or outside a frame at once.
  void Store();
  // The entries and the player's record, into the commit, if the entries changed.
  void Flush();

  // In the order they were owed, which is the order a start pays them in.
  std::list<Entry> entries_;
  std::unordered_map<Id, std::list<Entry>::iterator> places_;
  Id last_id_ = 0;
  bool is_changed_ = false;
  Subscription committing_;
};

}  // namespace brim
