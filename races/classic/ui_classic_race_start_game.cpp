#include "races/classic/ui_classic_race_start_game.h"

#include "interface/framework/kit/kit.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/services/analytics.h"
#include "races/classic/classic_race_art.h"
#include "races/classic/classic_race_manager.h"
#include "races/classic/ui_classic_race_player_info.h"
#include "races/classic/ui_classic_race_progression_screen.h"
#include "races/shared/countdown.h"

namespace brim {
namespace {

constexpr Vec2 kCardSize{420, 96};
constexpr Vec2 kFinishLineSize{420, 30};

}  // namespace

void UIClassicRaceReminder::OnEnable() {
  Analytics::Instance().MenuOpened(analytics_id_);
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
  const DateTime end = kind_ == Kind::InRace
                           ? manager->CurrentEntryEndTimeUtc()
                           : (manager->IsInTimeInterval(now) ? manager->GetEventEndTime(now) : DateTime());
  time_left_label_.SetText(end > now ? FormatTimeLeft(end - now) : "Finished");
}

namespace {

Node& AddJoinReminder(Node& slot, kit::PlateButton*& button) {
  Node& node = kit::AddLayer(slot, "JoinRaceReminder");
  const kit::SideButton join = kit::AddSideButton(node, "JoinRace", kClassicRaceIcon, Tone::Go);
  button = &join.button;
  kit::AddTag(join.button.plate().node(), "Join!", Tone::Go, {0, 6, anchor::kTop});
  node.Add<UIClassicRaceReminder>(UIClassicRaceReminder::Kind::JoinRace, join.label);
  return node;
}

Node& AddInRaceReminder(Node& slot) {
  Node& node = kit::AddLayer(slot, "InRaceReminder");
  const kit::SideButton in_race = kit::AddSideButton(node, "RaceTime", kClassicRacePointArt, Tone::Event);
  node.Add<UIClassicRaceReminder>(UIClassicRaceReminder::Kind::InRace, in_race.label);
  in_race.button.clicked.Add(
      [] { OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UIClassicRaceProgressionScreen>(true, false); });
  return node;
}

}  // namespace

UIClassicRaceStartGame::UIClassicRaceStartGame()
    : join_race_reminder_(AddJoinReminder(node(), join_button_)), in_race_reminder_(AddInRaceReminder(node())) {
  join_button_->clicked.Add([this] { OnJoinRaceButtonClicked(); });
  DisplayNone();
}

void UIClassicRaceStartGame::Refresh() {
  const ClassicRaceManager* manager = ClassicRaceManager::Instance();
  if (!manager) return DisplayNone();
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
  const auto join = [this, manager] { manager->Join([this] { Refresh(), ShowRaceScreen(); }, [this] { Refresh(); }); };
  if (!manager->IsParticipating()) return join();
  // A reminder may be older than the race: only a finished entry with nothing left to claim gives way to a new one.
  if (!manager->CurrentEntryIsFinished() || manager->CurrentEntryIsRewardAvailable()) return Refresh();
  manager->Leave(join, [this] { Refresh(); });
}

void UIClassicRaceStartGameList::Refresh() {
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
    kit::AddIcon(container_, kClassicRaceFinishLine, kFinishLineSize.y).node().SetName("FinishLine");
  };
  if (!display_participants_in_order_) {
    for (const ClassicRaceParticipant& participant : manager->CurrentEntryParticipants()) {
      add_card(participant, manager->CurrentEntryGetPosition(participant.id));
    }
    return;
  }
  const std::span<const ClassicRaceParticipant> sorted = manager->CurrentEntrySortedParticipants();
  bool has_finish_line = false;
  for (int position = static_cast<int>(sorted.size()) - 1; position >= 0; --position) {
    const ClassicRaceParticipant& participant = sorted[static_cast<std::size_t>(position)];
    if (!has_finish_line && participant.score >= levels_to_beat) {
      add_finish_line();
      has_finish_line = true;
    }
    add_card(participant, position);
  }
  if (!has_finish_line) add_finish_line();
}

}  // namespace brim
