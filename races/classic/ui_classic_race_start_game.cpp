/*
 * Shows the join reminder, the in-race reminder or neither, as the race manager's state demands,
 * and lists the standings for the in-race one. Refresh makes that choice, and the join button's
 * requests come back to it through their success and failure callbacks. The manager is looked up
 * afresh on entry to each method that needs it, and a missing one leaves nothing to show. The
 * reminder components keep their countdown running between OnEnable and OnDisable.
 */
#include "races/classic/ui_classic_race_start_game.h"

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/draw/image.h"
#include "platform/services/analytics.h"
#include "platform/ui/layout.h"
#include "races/classic/classic_race_art.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/ui_classic_race_player_info.h"
#include "races/classic/ui_classic_race_progression_screen.h"
#include "races/shared/countdown.h"

namespace brim {
namespace {

constexpr Vec2 kCardSize{400, 84};
constexpr float kFinishLineSize = 84;
constexpr float kStandingsWidth = 440;
// Toward the middle of the screen, beside the reminder.
constexpr kit::Spot kStandingsSpot{-330, -60, anchor::kTop};

}  // namespace

void UIClassicRaceReminder::OnEnable() {
  Analytics::Instance().MenuOpened(analytics_id_);
  // Without a global timer the label keeps the text it has. The callback captures this component,
  // so the subscription is held in timer_ for OnDisable to end.
  if (MenuGlobalTimer* timer = MenuGlobalTimer::Instance()) {
    timer_ = timer->RegisterTimerCallback([this](DateTime now) { UpdateTimerLabel(now); });
  }
}

void UIClassicRaceReminder::OnDisable() {
  Analytics::Instance().MenuClosed(analytics_id_);
  timer_.Reset();
}

void UIClassicRaceReminder::UpdateTimerLabel(DateTime now) const {
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager) return;
  // In a race the end is the entry's own; for the invitation it is the event's, with a default
  // DateTime outside the event's interval. An end equal to now already reads "Finished", so a zero
  // time left is not formatted.
  const DateTime end = kind_ == Kind::InRace
                           ? manager->CurrentEntryEndTimeUtc()
                           : (manager->IsInTimeInterval(now) ? manager->GetEventEndTime(now) : DateTime());
  time_left_label_.SetText(end > now ? FormatTimeLeft(end - now) : "Finished");
}

namespace {

// The button goes out through a reference to the caller's pointer, since the return value is taken
// by the node that the constructor keeps.
Node& AddJoinReminder(Node& slot, kit::PlateButton*& button) {
  Node& node = kit::AddLayer(slot, "JoinRaceReminder");
  const kit::SideButton join = kit::AddSideButton(node, "JoinRace", kClassicRaceIcon, Tone::Go);
  button = &join.button;
  kit::AddTag(join.button.plate().node(), "Join!", Tone::Go, {0, 6, anchor::kTop});
  node.Add<UIClassicRaceReminder>(UIClassicRaceReminder::Kind::JoinRace, join.label);
  return node;
}

// The race order at a glance, opened and closed by the in-race reminder; its button opens the race screen.
Node& AddStandings(Node& parent) {
  Node& panel = kit::AddNode(parent, "Standings", {kStandingsWidth, 0}, kStandingsSpot);
  // The panel is created with no height and fitted to its content, so the top pivot makes it grow
  // downward from its spot as cards are added.
  panel.SetPivot(anchor::kTop);
  kit::AddLayer(panel, "Back").Add<Image>(theme::kCream).SetRadius(36).SetOutline(Color::Hex(0x6a4be0), 8);
  panel.Add<Column>(LineOptions{.spacing = 8, .padding = {20, 20, 20, 20}, .fit = true});
  Node& list = kit::AddNode(panel, "List", {kCardSize.x, 0});
  list.Add<Column>(LineOptions{.spacing = 6, .fit = true});
  // This component rebuilds its cards in OnEnable, so opening the panel brings the standings up to
  // date.
  list.Add<UIClassicRaceStartGameList>(list);
  kit::PlateButton& open = kit::AddButton(panel, "OpenRace", "See the race", Tone::Neutral, {360, 110});
  open.clicked.Add([&panel] {
    panel.SetActive(false);
    OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIClassicRaceProgressionScreen>(true, false);
  });
  return panel.SetActive(false);
}

Node& AddInRaceReminder(Node& slot) {
  Node& node = kit::AddLayer(slot, "InRaceReminder");
  const kit::SideButton in_race = kit::AddSideButton(node, "RaceTime", kClassicRacePointArt, Tone::Event);
  node.Add<UIClassicRaceReminder>(UIClassicRaceReminder::Kind::InRace, in_race.label);
  Node& standings = AddStandings(node);
  // The toggle reads the panel's own flag. Hiding the whole reminder does not change that flag, so
  // standings left open are open again when the reminder returns.
  in_race.button.clicked.Add([&standings] { standings.SetActive(!standings.active_self()); });
  return node;
}

}  // namespace

// join_button_ is declared before the two node references, so its nullptr initializer has run by
// the time AddJoinReminder writes to it. Declared after them, it would be reset to null and the
// body below would dereference that.
UIClassicRaceStartGame::UIClassicRaceStartGame()
    : join_race_reminder_(AddJoinReminder(node(), join_button_)), in_race_reminder_(AddInRaceReminder(node())) {
  join_button_->clicked.Add([this] { OnJoinRaceButtonClicked(); });
  DisplayNone();
}

void UIClassicRaceStartGame::Refresh() {
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager) return DisplayNone();
  // A joined race keeps its reminder until it is finished and its reward is gone. A finished entry
  // with nothing to claim falls through to the check for a new race.
  if (manager->IsParticipating() && (!manager->CurrentEntryIsFinished() || manager->CurrentEntryIsRewardAvailable())) {
    return DisplayInRaceReminder();
  }
  if (manager->CanPlayerJoin()) return DisplayJoinReminder();
  DisplayNone();
}

void UIClassicRaceStartGame::DisplayNone() {
  join_race_reminder_.SetActive(false);
  in_race_reminder_.SetActive(false);
}

void UIClassicRaceStartGame::DisplayInRaceReminder() {
  join_race_reminder_.SetActive(false);
  in_race_reminder_.SetActive(true);
}

void UIClassicRaceStartGame::DisplayJoinReminder() {
  in_race_reminder_.SetActive(false);
  join_race_reminder_.SetActive(true);
}

// Offline both reminders are hidden whatever the race's state; coming back online chooses again
// from the manager.
void UIClassicRaceStartGame::OnConnectionStatusChange(bool is_connected) {
  if (is_connected) return Refresh();
  DisplayNone();
}

void UIClassicRaceStartGame::ShowRaceScreen() const {
  OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIClassicRaceProgressionScreen>(true, false);
}

void UIClassicRaceStartGame::OnJoinRaceButtonClicked() {
  ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager) return;
  // The lambda is copied into Leave's callback, so it holds this and manager by value instead of
  // referring to locals. On success the reminder is refreshed before the race screen is requested;
  // on failure it is just refreshed.
  const auto join = [this, manager] { manager->Join([this] { Refresh(), ShowRaceScreen(); }, [this] { Refresh(); }); };
  if (!manager->IsParticipating()) return join();
  // A reminder may be older than the race: only a finished entry with nothing left to claim gives way to a new one.
  if (!manager->CurrentEntryIsFinished() || manager->CurrentEntryIsRewardAvailable()) return Refresh();
  // Joining waits for Leave to succeed. If leaving fails the old entry stands and the reminder is
  // chosen again.
  manager->Leave(join, [this] { Refresh(); });
}

void UIClassicRaceStartGameList::Refresh() {
  // Clearing comes before the manager check, so without a manager the list ends up empty instead
  // of showing old cards.
  container_.DestroyChildren();
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager) return;
  const int levels_to_beat = manager->CurrentEntryLevelsToBeat();
  const auto add_card = [&](const ClassicRaceParticipant& participant, int position) {
    UIClassicRacePlayerInfo& card = AddClassicRacePlayerInfo(container_, kCardSize, true);
    card.Display(participant, levels_to_beat);
    card.SetPosition(position);
  };
  const auto add_finish_line = [&] {
    Node& line = kit::AddNode(container_, "FinishLine", {kCardSize.x, kFinishLineSize / 2.5f});
    kit::AddIcon(line, kClassicRaceFinishLine, kFinishLineSize).node().SetAngle(90);
  };
  if (!display_participants_in_order_) {
    for (const ClassicRaceParticipant& participant : manager->CurrentEntryParticipants()) {
      add_card(participant, manager->CurrentEntryGetPosition(participant.id));
    }
    return;
  }
  const std::span<const ClassicRaceParticipant> sorted = manager->CurrentEntrySortedParticipants();
  bool has_finish_line = false;
  // Walks from last place to first and puts the line before the first card that has reached the
  // goal. With 10 levels to beat and sorted scores 10, 7, 3, the order is 3, 7, line, 10. The size
  // is cast to int before subtracting, so an empty list starts at -1 and skips the loop.
  for (int position = static_cast<int>(sorted.size()) - 1; position >= 0; --position) {
    const ClassicRaceParticipant& participant = sorted[static_cast<std::size_t>(position)];
    if (!has_finish_line && participant.score >= levels_to_beat) {
      add_finish_line();
      has_finish_line = true;
    }
    add_card(participant, position);
  }
  // When nobody has finished, the line follows the leader's card.
  if (!has_finish_line) add_finish_line();
}

}  // namespace brim
