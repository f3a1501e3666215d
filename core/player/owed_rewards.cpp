/*
 * Keeps a stored record of what the player is still to be given, so that closing the game between
 * earning and giving loses nothing. An entry is one of three kinds: grants owed, a purchase
 * awaited, or a store transaction already given. Entries sit in a list, with a map from id to list
 * position beside it, and the two must change together. Changes end in Store, which marks the
 * record as changed; the next commit then calls Flush, which writes it along with the player's
 * save. Init reads the record back and pays what is left.
 */
#include "core/player/owed_rewards.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "core/lives/lives_service.h"
#include "core/player/player_service.h"
#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

// Indexed by the value of ResourceFlowReason, so the order must follow the enum. The names are
// also stored in the record, and a renamed one would make older records unreadable.
constexpr std::string_view kReasonNames[] = {"RewardedVideoAd", "InterstitialAd", "InAppPurchase",
                                             "Progression",     "Obsolete",       "Other"};

Json GrantJson(const OwedGrant& grant) {
  return Json::Object()
      .Set("Type", ToString(grant.type))
      .Set("Amount", grant.amount)
      .Set("ItemType", grant.item_type)
      .Set("ItemId", grant.item_id)
      .Set("Reason", kReasonNames[static_cast<int>(grant.reason)]);
}

OwedGrant GrantFrom(const JsonReader& json) {
  json.ExpectOnly({"Type", "Amount", "ItemType", "ItemId", "Reason"});
  // An amount of 0 is valid, because CoinsInSteps makes such grants when there are fewer coins
  // than steps.
  return {.type = json["Type"].Enum<RewardType>(kRewardTypeNames),
          .amount = json["Amount"].IntBetween(0, OwedRewards::kLargestAmount),
          .item_type = json["ItemType"].String(),
          .item_id = json["ItemId"].String(""),
          .reason = json["Reason"].Enum<ResourceFlowReason>(kReasonNames)};
}

}  // namespace

// Read as strictly as the player's record: what the game would never have written is damage, and the whole file is set
// aside before anything in it is paid, since a part of it cannot be trusted to be the rest of what was owed.
void OwedRewards::Init() {
  DataFolder& folder = DataFolder::Instance();
  folder.ReadJson(kFileName, [this](const JsonReader& json) {
    json.ExpectOnly({"LastId", "Entries"});
    // Everything is read into locals and moved to the members only after the last check, so a
    // refused record leaves nothing half loaded.
    std::list<Entry> entries;
    std::unordered_set<Id> ids;
    Id largest_id = 0;
    for (const JsonReader& item : json["Entries"].Items()) {
      Entry entry = EntryFrom(item);
      // The insertion fails for a repeated id, which the map of places could not hold twice.
      item["Id"].Expect(ids.insert(entry.id).second, "an id that no other entry has");
      largest_id = std::max(largest_id, entry.id);
      entries.push_back(std::move(entry));
    }
    const JsonReader last_id = json["LastId"];
    // Ids start at 1, so a largest id of 0 means no entries; only then may the last id be missing.
    last_id.Expect(last_id.exists() || largest_id == 0, "the last id given");
    // It may not lie below the largest id in use: with entries 3 and 7 and a last id of 6, NextId
    // would give out 7 again.
    const Id last = last_id.exists() ? last_id.IntBetween(largest_id, kLargestId) : 0;
    // What the game could not write back whole it must not take on: every later write of it would be refused.
    json.Expect(RecordText(entries, last).size() <= DataFolder::kLargestFile, "a record that the game can write back");
    last_id_ = last;
    entries_ = std::move(entries);
  });
  // Positions in a std::list stay valid while other entries come and go, which is why the map can
  // hold them.
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) places_.emplace(entry->id, entry);
  // Subscribed before anything is paid, so that the commit made by PayEverything also writes this
  // record.
  committing_ = folder.committing.Subscribe([this] { Flush(); });
  // A transaction kept only marks goods already given.
  const auto owed = std::ranges::count_if(entries_, [](const Entry& entry) { return entry.transaction.empty(); });
  if (owed == 0) return;
  LogInfo("[Rewards] {} reward(s) owed since the last run", owed);
  PayEverything();
}

// Returns 0 when there is nothing to owe; no entry has that id.
OwedRewards::Id OwedRewards::Owe(std::vector<OwedGrant> grants) {
  if (grants.empty()) return 0;
  const Id id = NextId();
  Add({.id = id, .grants = std::move(grants)});
  return id;
}

void OwedRewards::Replace(Id id, std::vector<OwedGrant> grants) {
  Entry* entry = Find(id);
  if (!entry) return LogError("[Rewards] no reward {} is owed to replace", id);
  entry->grants = std::move(grants);
  // The new grants count from their start, whatever was paid of the old ones.
  entry->paid = 0;
  // After this `entry` points to nothing and must not be used.
  if (entry->grants.empty()) Erase(id);
  Store();
}

bool OwedRewards::IsOwed(Id id) const { return Find(id) != nullptr; }

// The span looks into the entry itself, so it holds only until that entry is replaced or erased.
std::span<const OwedGrant> OwedRewards::Left(Id id) const {
  const Entry* entry = Find(id);
  return entry ? entry->Left() : std::span<const OwedGrant>();
}

int OwedRewards::Owed(RewardType type) const {
  // Summed in 64 bits, since several large grants together may not fit an int.
  std::int64_t owed = 0;
  for (const Entry& entry : entries_) {
    for (const OwedGrant& grant : entry.Left()) owed += grant.type == type ? grant.amount : 0;
  }
  return SaturateToInt(owed);
}

bool OwedRewards::PayNext(Id id) {
  Entry* entry = Find(id);
  if (!entry || entry->Left().empty() || !entry->awaited_purchase.empty()) return false;
  // Copied, because Erase may destroy the entry before the grant is paid. It is counted as paid
  // first, so a call that comes back here during Pay moves on to the next grant.
  const OwedGrant grant = entry->grants[entry->paid++];
  if (entry->Left().empty()) Erase(id);
  Pay(grant);
  Store();
  return true;
}

void OwedRewards::PayRest(Id id) {
  // Ends when the last grant has erased the entry; an entry that awaits a purchase is not paid at
  // all.
  while (PayNext(id)) {
  }
}

void OwedRewards::PayEverything() {
  // The ids are gathered first, because paying erases entries from the list being walked.
  std::vector<Id> owed;
  for (const Entry& entry : entries_) {
    if (entry.awaited_purchase.empty()) owed.push_back(entry.id);
  }
  // One commit for everything, instead of one for each grant.
  InOneCommit([&] {
    for (const Id id : owed) PayRest(id);
  });
}

OwedRewards::Id OwedRewards::AwaitPurchase(std::string_view product_id) {
  const Id id = NextId();
  Add({.id = id, .awaited_purchase = std::string(product_id)});
  return id;
}

OwedRewards::Id OwedRewards::FindAwaitedPurchase(std::string_view product_id) const {
  const auto entry = std::ranges::find(entries_, product_id, &Entry::awaited_purchase);
  // Entries of the other kinds have no product id, so an empty one would match them; it gives 0
  // instead.
  return product_id.empty() || entry == entries_.end() ? 0 : entry->id;
}

std::vector<std::string> OwedRewards::AwaitedPurchases() const {
  std::vector<std::string> products;
  for (const Entry& entry : entries_) {
    if (!entry.awaited_purchase.empty()) products.push_back(entry.awaited_purchase);
  }
  return products;
}

void OwedRewards::Drop(Id id) {
  if (Erase(id)) Store();
}

void OwedRewards::KeepTransaction(std::string_view transaction_id) {
  // A transaction already held is not added again, so repeated calls do not make the record grow.
  if (transaction_id.empty() || HoldsTransaction(transaction_id)) return;
  Add({.id = NextId(), .transaction = std::string(transaction_id)});
}

bool OwedRewards::HoldsTransaction(std::string_view transaction_id) const {
  return !transaction_id.empty() && std::ranges::count(entries_, transaction_id, &Entry::transaction) > 0;
}

void OwedRewards::KeepOnlyTransactions(std::span<const std::string> transaction_ids) {
  // Collected first and erased afterwards, since erasing would invalidate the loop's iterator. The
  // record is stored once, and only if something went.
  std::vector<Id> done;
  for (const Entry& entry : entries_) {
    if (!entry.transaction.empty() && std::ranges::count(transaction_ids, entry.transaction) == 0) {
      done.push_back(entry.id);
    }
  }
  for (const Id id : done) Erase(id);
  if (!done.empty()) Store();
}

std::vector<OwedGrant> OwedRewards::CoinsInSteps(int rewards_amount, std::string_view item_type,
                                                 ResourceFlowReason reason) {
  // The division rounds down and the last step takes what is left over. If there were 10 steps, 57
  // coins would make nine of 5 and one of 12, and 3 coins nine of 0 and one of 3.
  const int step = rewards_amount / kStepCount;
  std::vector<OwedGrant> reward_amount_steps(kStepCount,
                                             {.amount = step, .item_type = std::string(item_type), .reason = reason});
  reward_amount_steps.back().amount = std::max(rewards_amount - step * (kStepCount - 1), 0);
  return reward_amount_steps;
}

std::vector<OwedGrant> OwedRewards::Of(std::span<const RewardInfos> rewards, std::string_view item_type,
                                       ResourceFlowReason reason) {
  std::vector<OwedGrant> grants;
  for (const RewardInfos& reward : rewards) {
    // No item id is set, so Pay hands these out as instant rewards.
    grants.push_back({.type = reward.reward_type,
                      .amount = reward.reward_amount,
                      .item_type = std::string(item_type),
                      .reason = reason});
  }
  return grants;
}

OwedRewards::Entry OwedRewards::EntryFrom(const JsonReader& json) {
  json.ExpectOnly({"Id", "Grants", "AwaitedPurchase", "Transaction"});
  Entry entry{.id = json["Id"].IntBetween(1, kLargestId),
              .grants = json["Grants"].List(&GrantFrom),
              .awaited_purchase = json["AwaitedPurchase"].String(""),
              .transaction = json["Transaction"].String("")};
  const int kinds = int{!entry.grants.empty()} + int{!entry.awaited_purchase.empty()} + int{!entry.transaction.empty()};
  json.Expect(kinds == 1, "grants owed, or with none a purchase awaited or a store transaction given");
  return entry;
}

Json OwedRewards::EntryJson(const Entry& entry) {
  // Only the grants still unpaid are written, so the paid count needs no field: of three grants
  // with one paid, two are stored, and they count from 0 when read back.
  Json stored = Json::Object().Set("Id", entry.id).Set("Grants", Json::ArrayOf(entry.Left(), GrantJson));
  if (!entry.awaited_purchase.empty()) stored.Set("AwaitedPurchase", entry.awaited_purchase);
  if (!entry.transaction.empty()) stored.Set("Transaction", entry.transaction);
  return stored;
}

// Ids count up from 1. Once the count is at the largest it stays there, and each new entry takes the lowest id that no
// entry holds: no two entries share an id, and the count never overflows.
OwedRewards::Id OwedRewards::NextId() {
  if (last_id_ < kLargestId) return ++last_id_;
  Id id = 1;
  while (Find(id)) ++id;
  return id;
}

void OwedRewards::Add(Entry entry) {
  // Read before the entry is moved into the list.
  const Id id = entry.id;
  entries_.push_back(std::move(entry));
  places_.emplace(id, std::prev(entries_.end()));
  Store();
}

bool OwedRewards::Erase(Id id) {
  const auto place = places_.find(id);
  if (place == places_.end()) return false;
  // The list entry goes first, because its position is read from the map entry erased next.
  // Pointers that Find gave for this id are dead from here on.
  entries_.erase(place->second);
  places_.erase(place);
  return true;
}

OwedRewards::Entry* OwedRewards::Find(Id id) {
  const auto place = places_.find(id);
  return place == places_.end() ? nullptr : &*place->second;
}

const OwedRewards::Entry* OwedRewards::Find(Id id) const { return const_cast<OwedRewards*>(this)->Find(id); }

void OwedRewards::Pay(const OwedGrant& grant) {
  PlayerService& player = *PlayerService::Instance();
  // Without an item id the player service hands the reward out in its general way. With one, only
  // coins and hearts can be given; another type is logged, and as PayNext has already counted it,
  // it is not tried again.
  if (grant.item_id.empty()) {
    const RewardInfos reward{grant.type, grant.amount};
    return player.GiveInstantRewards(std::span(&reward, 1), grant.item_type, grant.reason);
  }
  if (grant.type == RewardType::Coins)
    return player.IncreaseCurrency(grant.amount, grant.item_type, grant.item_id, grant.reason);
  if (grant.type == RewardType::Heart)
    return player.IncreaseLives(grant.amount, grant.item_type, grant.item_id, grant.reason);
  LogError("[Rewards] a {} cannot be given as {}", ToString(grant.type), grant.item_id);
}

void OwedRewards::InOneCommit(const Action& change) {
  DataFolder& folder = DataFolder::Instance();
  // Inside a commit that is already collecting, the change joins it and the outer one finishes it.
  if (folder.IsCollecting()) return change();
  folder.BeginCommit();
  change();
  folder.Commit();
}

void OwedRewards::Store() {
  is_changed_ = true;
  // Outside a frame, a commit of its own, which writes the record as it begins.
  DataFolder& folder = DataFolder::Instance();
  if (!folder.IsCollecting()) folder.Commit();
}

// Init uses the same text to measure a record it has read, so the size checked is the size that
// would be written.
std::string OwedRewards::RecordText(const std::list<Entry>& entries, Id last_id) {
  Json stored = Json::Array();
  for (const Entry& entry : entries) stored.Push(EntryJson(entry));
  return Json::Object().Set("LastId", last_id).Set("Entries", std::move(stored)).Dump();
}

void OwedRewards::Flush() {
  if (!is_changed_) return;
  // A failed write leaves the mark set, and the next commit tries again.
  is_changed_ = !DataFolder::Instance().Write(kFileName, RecordText(entries_, last_id_));
  // Saved in the same commit, so that what the player received and what is no longer owed are
  // stored together.
  PlayerService::Instance()->Save();
}

}  // namespace brim
