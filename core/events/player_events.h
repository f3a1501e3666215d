// Events of the player's record: coins, lives, tickets, power-up stock and the three switches. Each is published after
// the record has changed.
#pragma once

namespace brim {

struct CurrencyUpdatedEvent {
  int currency = 0;
};

struct CurrencySpentEvent {
  // The new balance minus the old.
  int delta = 0;
};

struct CoinUsageOnCurrentDayUpdatedEvent {
  int previous_occurance_amount = 0;
  int new_occurance_amount = 0;
};

struct CoinUsageOnCurrentDayResetEvent {};

struct LivesUpdatedEvent {
  int heart = 0;
};

struct TicketUpdatedEvent {
  int ticket = 0;
};

struct ProductGaveEvent {
  int id = 0;
  int amount = 0;
};

struct ProductConsumedEvent {
  int id = 0;
  // As requested.
  int amount = 0;
  // False when the player held none.
  bool is_valid = false;
};

struct ProductPurchasedEvent {
  int id = 0;
  int amount = 0;
  // The balance after paying.
  int currency = 0;
  int currency_spent = 0;
};

struct SoundStateUpdatedEvent {
  bool state = false;
};

struct MusicStateUpdatedEvent {
  bool state = false;
};

struct VibrationStateUpdated {
  bool state = false;
};

}  // namespace brim
