/*
 * Plays the game through the driver, one weighted random action at a time. After each action Play
 * checks the balances, and at intervals it has FindWayBack prove that a level can still be
 * reached. Actions describe themselves through Note, and Fail turns the latest notes and the state
 * of the screen into the MonkeyFault that ends the run. The choices draw from the one random_, so
 * adding, removing or reordering a draw changes the game that a seed plays. The monkey must be
 * made before the driver starts the game, because its constructor sets the seed and the save.
 */
#include "tools/monkey/monkey.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/player/player_service.h"
#include "platform/base/log.h"
#include "platform/input/pointer.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "races/classic/classic_race_manager.h"
#include "shop/purchase/shop_manager.h"
#include "tools/driver/level_player.h"
#include "tools/driver/sight.h"
#include "tools/monkey/way_back.h"
#include "tools/solver/casual_player.h"
#include "tools/solver/playthrough.h"

namespace brim {
namespace {

// Touches on the way back are noted too, so a long search can push out the actions that led to it.
constexpr std::size_t kRecentActions = 25;
// PlayMove draws its random columns from -1 to 7, one past either side of a seven-wide board
// numbered from 0.
constexpr int kWidestBoard = 7;
// Half the canvas, which is 1080 by 1920 at 9:16 and taller on a longer screen.
constexpr Vec2 kReach{540, 1100};
// From a fast phone to a stalled one; the longest is a hitch as when the system swaps the game out.
constexpr std::array kFrameSeconds{1.0 / 120, 1.0 / 60, 1.0 / 60, 1.0 / 30, 0.1, 0.7};
// From a minute to eight days. JumpClock may turn any of them backwards.
constexpr std::array kClockJumpHours{1.0 / 60, 0.5, 5.0, 24.0, 24.0 * 8};

// The store gives back a product that this device has already counted as bought, as when the player restores after
// buying it: the shop grants nothing twice, and says so as an error. Any other product it could not find is a fault.
bool IsRestoreOfACountedPurchase(std::string_view error) {
  constexpr std::string_view kStart = "[VornPurchasesShop] Restored purchase \"";
  constexpr std::string_view kEnd =
      "\", but could not find product in the Shop. Therefore, could not actually grant its "
      "rewards.";
  if (!error.starts_with(kStart) || !error.ends_with(kEnd)) return false;
  // What stands between the two fixed parts: for a message about purchase "abc" this is abc, as
  // the quotes belong to kStart and kEnd.
  const std::string_view id = error.substr(kStart.size(), error.size() - kStart.size() - kEnd.size());
  // Without a shop the product cannot be looked up, and the error counts as a fault.
  const VornPurchaseShopManager* shop = VornPurchaseShopManager::Instance();
  return shop && std::ranges::any_of(shop->AllProducts(), [id](const ProductData* product) {
           return product->ProductID() == id && product->HasEverBeenPurchased();
         });
}

// The race's invitation finished opening after its window closed, as when the clock jumps while it opens, and it hides
// itself at once. While a window is open the same error is a fault.
bool IsInvitationAfterTheWindow(std::string_view error) {
  // The whole message must match, so rewording it in the game makes this error a fault again.
  if (error != "[Classic Race] Opening Onboarding popup, but could not calculate join settings. Something is broken.")
    return false;
  const ClassicRaceManager* race = ClassicRaceManager::Instance();
  return race && !race->IsInTimeInterval(DateTime::UtcNow());
}

}  // namespace

// The constructor asks for this only for a returning player. Anything but Middle gets the late
// save.
PlayerData SaveOf(StartingPlayer player) {
  PlayerData data;
  data.has_granted_initial_lives = true;
  // A life was lost shortly before the driver's clock starts.
  data.last_lives_refill_binary_date_time = DateTime::Utc(2025, 3, 5, 11, 50).ToBinary();
  if (player == StartingPlayer::Middle) {
    // Levels count from 0 here, while Summary adds one: this player stands at level 40, the late
    // one at level 99.
    data.level = 39;
    data.currency = 2600;
    data.lives = 3;
    data.ticket = 2;
    data.sessions_count = 40;
  } else {
    data.level = 98;
    data.currency = 48000;
    data.ticket = 9;
    data.sessions_count = 300;
  }
  return data;
}

// The first two are known by their text alone. The last two also ask the shop and the race
// manager, so the same text can get another answer later.
bool IsExpected(std::string_view error) {
  return error.starts_with("OnPurchaseFailedWithError") || error == "[UI] magnetUsePanel.Closed" ||
         IsRestoreOfACountedPurchase(error) || IsInvitationAfterTheWindow(error);
}

// The same names are what --player accepts, so the command printed after a failed run can be used
// as it stands.
std::string_view NameOf(StartingPlayer player) {
  switch (player) {
    case StartingPlayer::New:
      return "new";
    case StartingPlayer::Middle:
      return "middle";
    case StartingPlayer::Late:
      return "late";
  }
  return "?";
}

Monkey::Monkey(Driver& driver, std::uint64_t seed, StartingPlayer player) : driver_(driver), random_(seed) {
  // Brings a 64-bit seed into the range of an int: with 32 bits, seed 2147483648 becomes 1. Only
  // the game's own seed is shortened; random_ gets the full one.
  driver_.config().random_seed = static_cast<int>(seed % std::numeric_limits<int>::max());
  // Has to happen before the first start, so that the game finds the save when it loads.
  if (player != StartingPlayer::New) driver_.PrepareSave(SaveOf(player));
  // A launch gets the settings from services_ again, so what ChangeServices did earlier still
  // holds. The callback keeps this, so the monkey must stay where it is while subscribed.
  on_launch_ = driver_.launched.Subscribe([this] { ApplyServices(); });
}

// Copies field by field, which leaves any other setting as it was. A new switch in ChangeServices
// needs its line here too, or the game won't see it.
void Monkey::ApplyServices() const {
  ServiceSettings& now = ServiceSettings::Instance();
  now.online = services_.online;
  now.adverts_available = services_.adverts_available;
  now.adverts_fail_to_show = services_.adverts_fail_to_show;
  now.store_fails_purchases = services_.store_fails_purchases;
  now.remote_fetch = services_.remote_fetch;
}

// The argument is a total, since action_ is kept between calls: Play(100) and then Play(150) plays
// 50 more.
void Monkey::Play(int actions) {
  for (; action_ < actions; ++action_) {
    try {
      Act();
      CheckBalances();
      // With 200 actions this is after those numbered 39, 79, 119, 159 and 199. The last action is
      // checked whatever its number, so a run never passes in a dead end.
      if (action_ % kActionsBetweenWaysBack == kActionsBetweenWaysBack - 1 || action_ == actions - 1) {
        Note("looks for the way back to a level");
        if (!FindWayBack(driver_, random_, [this](std::string touch) { Note(std::move(touch)); }))
          Fail("dead end: no touch leads back to a level that can be played");
      }
    } catch (const MonkeyFault&) {
      // Already carries the full report from Fail. This handler must stay before the general one,
      // which would wrap the report in a second one.
      throw;
    } catch (const std::exception& failure) {
      Fail(failure.what());
    }
  }
}

std::string Monkey::Summary() {
  if (!driver_.IsRunning() || !driver_.game().HasStarted()) return "not running";
  const PlayerData& player = PlayerService::Instance()->GetPlayerData();
  return fmt::format("at level {} with {} coins and {} lives, in the scene {}", player.level + 1, player.currency,
                     player.lives, Scene::Instance().name());
}

void Monkey::Act() {
  // Nothing else can be done without a running game, so starting it takes up the whole action, as
  // it does the first.
  if (!driver_.IsRunning()) return Note("starts"), driver_.Start();
  using Action = void (Monkey::*)();
  struct Choice {
    int weight;
    Action action;
  };
  static constexpr std::array kChoices{
      Choice{30, &Monkey::TapWidget},   Choice{8, &Monkey::TapAnywhere}, Choice{4, &Monkey::DoubleTap},
      Choice{6, &Monkey::DragAnywhere}, Choice{25, &Monkey::PlayMove},   Choice{3, &Monkey::LeaveAndComeBack},
      Choice{2, &Monkey::Restart},      Choice{3, &Monkey::JumpClock},   Choice{3, &Monkey::ChangeServices},
      Choice{10, &Monkey::RunUneven},
  };
  // The weights are relative and add up to 94 now, so pick is from 0 to 93. A pick of 35 gives 5
  // after TapWidget's 30 and -3 after the next 8, which chooses TapAnywhere. As pick is below the
  // total, some choice always takes it.
  int total = 0;
  for (const Choice& choice : kChoices) total += choice.weight;
  int pick = random_.Range(0, total);
  for (const Choice& choice : kChoices) {
    pick -= choice.weight;
    if (pick < 0) return (this->*choice.action)();
  }
}

void Monkey::Note(std::string action) {
  // The number ties a line of the report to the count given with --actions.
  recent_.push_back(fmt::format("{}: {}", action_, std::move(action)));
  // Among the game's own lines, so that a verbose run shows what led to each.
  LogInfo("[Monkey] {}", recent_.back());
  if (recent_.size() > kRecentActions) recent_.pop_front();
}

// Always throws, so callers need nothing after it. The actions are listed oldest first, and the
// last line is the latest one noted.
void Monkey::Fail(std::string_view what) {
  std::string report = fmt::format("{}\nafter these actions:\n", what);
  for (const std::string& action : recent_) report += fmt::format("  {}\n", action);
  // The scene and its widgets can be read only while the game runs. A widget that can't be pressed
  // is listed with what stands in its way.
  if (driver_.IsRunning()) {
    report += fmt::format("scene {}, game speed {}, widgets:", Scene::Instance().name(), Clock::Instance().speed());
    for (const Widget& widget : FindWidgets()) {
      report += " " + widget.node->name() + (widget.CanBePressed() ? "" : fmt::format(" ({})", widget.obstacle));
    }
    report += fmt::format("\ntexts: {}\n", fmt::join(VisibleTexts(), " | "));
  }
  throw MonkeyFault(report);
}

void Monkey::CheckBalances() {
  if (!driver_.IsRunning() || !driver_.game().HasStarted()) return;
  const PlayerData& player = PlayerService::Instance()->GetPlayerData();
  // Gathers every negative balance before failing, so that one report shows them all.
  std::vector<std::string> negative;
  if (player.currency < 0) negative.push_back(fmt::format("coins {}", player.currency));
  if (player.lives < 0) negative.push_back(fmt::format("lives {}", player.lives));
  if (player.ticket < 0) negative.push_back(fmt::format("tickets {}", player.ticket));
  // A save without products counts as an empty list. The loop runs over a copy, which lives until
  // it ends.
  for (const Product::ProductData& product : player.products.value_or(std::vector<Product::ProductData>{})) {
    if (product.amount < 0) negative.push_back(fmt::format("power-up {}: {}", product.id, product.amount));
  }
  if (!negative.empty()) Fail(fmt::format("negative balance: {}", fmt::join(negative, ", ")));
}

// The braces matter: they fix the order of the two draws, x before y, so a seed gives the same
// point with every compiler. Arguments of a function call have no such order.
Vec2 Monkey::AnyPoint() { return {random_.Range(-kReach.x, kReach.x), random_.Range(-kReach.y, kReach.y)}; }

void Monkey::TapWidget() {
  std::vector<Widget> widgets = FindWidgets();
  std::erase_if(widgets, [](const Widget& widget) { return !widget.CanBePressed(); });
  // With nothing to press, as during a transition, half a second passes instead.
  if (widgets.empty()) return RunUneven(0.5);
  const Widget& widget = widgets[random_.Range(0, static_cast<int>(widgets.size()))];
  // The path is read before the tap, which may take the node away.
  Note("taps " + widget.node->Path());
  driver_.TapAt(widget.point);
  // Often shorter than an animation, so the next action can land in the middle of one.
  RunUneven(random_.Range(0.0f, 1.5f));
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("taps at {} {}", RoundToInt(point.x), RoundToInt(point.y)));
  driver_.TapAt(point);
}

void Monkey::DoubleTap() {
  std::vector<Widget> widgets = FindWidgets();
  std::erase_if(widgets, [](const Widget& widget) { return !widget.CanBePressed(); });
  // Both taps use this one point, so the second hits whatever the first has brought there.
  const Vec2 point = widgets.empty() ? AnyPoint() : widgets[random_.Range(0, static_cast<int>(widgets.size()))].point;
  Note(fmt::format("double-taps at {} {}", RoundToInt(point.x), RoundToInt(point.y)));
  driver_.TapAt(point);
  // From no step at all to 7, so the taps may follow each other directly.
  driver_.Step(random_.Range(0, 8));
  driver_.TapAt(point);
}

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  const double seconds = random_.Range(0.0f, 1.0f);
  Note(fmt::format("drags from {} {} to {} {} in {:.2f} s", RoundToInt(from.x), RoundToInt(from.y), RoundToInt(to.x),
                   RoundToInt(to.y), seconds));
  driver_.Drag(from, to, seconds);
}

void Monkey::PlayMove() {
  if (!IsPlayableLevel(driver_)) return TapWidget();
  const LevelPlayer player([this] { driver_.Step(); });
  // Six times in ten it plays as the casual player would, which gets it through levels; otherwise
  // it throws blindly.
  if (random_.Value() < 0.6f) {
    const std::string line = ChooseActions(random_);
    Note("plays " + line);
    for (const char action : line) {
      // Asked before each action, because the one before may have ended the level or opened a
      // pop-up.
      if (!IsPlayableLevel(driver_)) break;
      if (action == kSwapAction) {
        player.Swap();
      } else {
        // Turns the character back into its column, which needs ThrowAction to give neighbouring
        // columns consecutive characters.
        player.Throw(action - ThrowAction(0));
      }
      player.Settle();
    }
  } else {
    // Lanes that are blocked or full answer with a refusal, which is as it should be.
    const int column = random_.Range(-1, kWidestBoard + 1);
    Note(fmt::format("throws at column {}", column));
    // Only a blind throw may miss the board. An exception from a planned throw above goes up to
    // Play and becomes a fault.
    try {
      player.Throw(column);
    } catch (const std::runtime_error&) {
      // No such lane: the finger lets go where it is.
      if (Pointer::Instance().held()) player.Release();
    }
  }
}

void Monkey::LeaveAndComeBack() {
  const double away = random_.Range(0.0f, 4.0f);
  Note(fmt::format("leaves for {:.1f} s", away));
  // Ends a touch that is still held before the focus goes, so it isn't carried through the
  // absence.
  if (Pointer::Instance().held()) driver_.Release();
  driver_.SetFocus(false);
  RunUneven(away);
  // Time may also jump while the player is away, in either direction.
  if (random_.Value() < 0.5f) JumpClock();
  driver_.SetFocus(true);
}

void Monkey::Restart() {
  if (random_.Value() < 0.5f) {
    Note("closes the game");
    driver_.Quit();
  } else {
    Note("kills the game");
    driver_.Kill();
  }
  // Between stop and start, so the game can wake up hours or days later, or earlier, than it
  // stopped.
  if (random_.Value() < 0.3f) JumpClock();
  driver_.Start();
}

void Monkey::JumpClock() {
  const double hours = kClockJumpHours[random_.Range(0, static_cast<int>(kClockJumpHours.size()))];
  const double signed_hours = random_.Value() < 0.3f ? -hours : hours;
  Note(fmt::format("moves the clock by {:.2f} h", signed_hours));
  driver_.AdvanceClock(TimeSpan::FromHours(signed_hours));
}

void Monkey::ChangeServices() {
  const auto flip = [this](bool& flag, std::string_view name) {
    flag = !flag;
    Note(fmt::format("{} {}", flag ? "sets" : "clears", name));
  };
  // Each of the five switches is equally likely, the remote fetch being the default case.
  switch (random_.Range(0, 5)) {
    case 0:
      flip(services_.online, "online");
      break;
    case 1:
      flip(services_.adverts_available, "adverts available");
      break;
    case 2:
      flip(services_.adverts_fail_to_show, "adverts fail to show");
      break;
    case 3:
      flip(services_.store_fails_purchases, "purchases fail");
      break;
    default:
      services_.remote_fetch =
          services_.remote_fetch == FetchAnswer::Succeed ? FetchAnswer::Fail : FetchAnswer::Succeed;
      Note("changes the remote fetch");
  }
  // Without a running game only services_ changes, and the next launch applies it.
  if (driver_.IsRunning()) ApplyServices();
}

// The overload in Act's table, chosen there because Action takes no arguments.
void Monkey::RunUneven() {
  const double seconds = random_.Range(0.0f, 3.0f);
  Note(fmt::format("runs {:.1f} s unevenly", seconds));
  RunUneven(seconds);
}

// Needs a running game. The time is checked before each frame, so 0 seconds runs none and the last
// frame may overshoot: asked for 0.5 s, frames of 0.1 and 0.7 run 0.8 s.
void Monkey::RunUneven(double seconds) {
  Engine& engine = driver_.game().engine();
  for (double run = 0; run < seconds;) {
    const double frame = kFrameSeconds[random_.Range(0, static_cast<int>(kFrameSeconds.size()))];
    engine.Step(frame);
    run += frame;
  }
}

}  // namespace brim
