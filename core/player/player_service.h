// Owns the player's record, and is the one place where it changes. Every change is announced on the bus; those of
// coins, lives and power-ups are also reported to analytics, with `item_type` for the cause and `item_id` for the
// thing. Nothing reaches the disk until Save.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/player/player_data.h"
#include "core/player/rewards.h"
#include "platform/base/signal.h"
#include "platform/services/resource_flow.h"
#include "platform/time/date_time.h"

namespace brim {

struct ProductBundleBlueprint;

class PlayerService : public Service<PlayerService> {
 public:
  using Reason = ResourceFlowReason;

  void Init() override;
  // The first launch counts as over once a record of it is on the disk.
  void Save();

  const PlayerData& GetPlayerData() const { return data_; }
  void SetPlayerData(PlayerData data) { data_ = std::move(data); }

  // --- Coins

  int GetCurrency() const { return data_.currency; }
  bool CheckCurrency(double target_amount) const { return target_amount <= data_.currency; }
  void IncreaseCurrency(int amount, std::string_view item_type, std::string_view item_id,
                        Reason reason = Reason::Other);
  // Stops at 0: ask CheckCurrency first.
  void DecreaseCurrency(int amount, std::string_view item_type, std::string_view item_id,
                        Reason reason = Reason::Other);
  void SetCurrency(int amount);
  // The first time on an installation, replaces the balance with the starting coins, and saves. A record read from
  // its file keeps its balance, since only the flag was lost.
  void CheckFirstLaunch();

  // --- Lives

  int GetLives() const { return data_.lives; }
  // Always, while unlimited lives last.
  bool HasEnoughLives(int target_amount) const;
  bool AreLivesMaxedOut() const;
  void IncreaseLives(int amount, std::string_view item_type, std::string_view item_id, Reason reason = Reason::Other);
  // Does nothing while unlimited lives last.
  void DecreaseLives(std::string_view item_type, std::string_view item_id, Reason reason = Reason::Other,
                     int amount = 1);
  void TrySetInitialLivesIfNotDoneBefore(int initial_amount);
  bool HasGrantedInitialLives() const { return data_.has_granted_initial_lives; }
  bool HasQuitDuringGameplay() const { return data_.has_quit_during_gameplay; }
  void SetHasQuitDuringGameplay(bool has_quit) { data_.has_quit_during_gameplay = has_quit; }
  void SaveLastLivesRefillDateTime(DateTime time);
  // In local time.
  std::optional<DateTime> TryGetLastLivesRefillDateTime() const;

  // --- Tickets

  int GetTicket() const { return data_.ticket; }
  bool CheckTicket(double target_amount) const { return target_amount <= data_.ticket; }
  void IncreaseTicket(int amount);
  void DecreaseTicket(int amount);

  // --- Power-ups

  int GetProductAmount(int id) const;
  void GiveBooster(int product_id, std::string_view item_type, std::string_view item_id, Reason reason = Reason::Other,
                   int amount = 1);
  // By kind. One that the flow does not list is not given.
  void GivePowerUp(EPowerUp type, std::string_view item_type, Reason reason = Reason::Other, int amount = 1);
  void ConsumeBooster(int product_id, std::string_view item_type, std::string_view item_id,
                      Reason reason = Reason::Other, int amount = 1);
  // Neither checks the balance nor saves.
  void PurchaseBoosterBundle(const ProductBundleBlueprint& bundle);

  void GiveInstantRewards(std::span<const RewardInfos> rewards, std::string_view rewards_source,
                          Reason reason = Reason::Other);

  // --- The level's 0-based index, which stays within the flow: the last level repeats.

  int GetLevel() const { return data_.level; }
  void SetLevel(int level);
  void IncreaseLevel() { SetLevel(data_.level + 1); }
  void DecreaseLevel() { SetLevel(data_.level - 1); }

  // --- Switches

  bool GetSoundState() const { return data_.sound_state; }
  bool GetMusicState() const { return data_.music_state; }
  bool GetVibrationState() const { return data_.vibration_state; }
  void UpdateSoundState(bool state);
  void UpdateMusicState(bool state);
  void UpdateVibrationState(bool state);

 private:
  void ResetCoinUsageOnNewDay();
  void CountCoinUsage();
  // Answers the new count.
  int AddToStock(int product_id, int amount);

  PlayerData data_;
  // The starting coins are granted, but no record of them has reached the disk yet.
  bool is_first_launch_unsaved_ = false;
  // The record came from a file, not from its defaults.
  bool is_record_from_file_ = false;
  Subscriptions subscriptions_;
};

}  // namespace brim
