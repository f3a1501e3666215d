/*
 * Builds a participant's card and fills it in two independent steps: one sets the colours, name
 * and score, the other the medal or place number. The score parts are optional and left null on a
 * card built without them, so the display code checks for them. A new card shows no place until a
 * position is set.
 */
#include "races/classic/ui_classic_race_player_info.h"

#include <fmt/format.h>

#include "interface/framework/kit/kit.h"
#include "races/classic/classic_race_art.h"

namespace brim {
namespace {

constexpr std::string_view kLocalPlayerName = "You";
constexpr Color kLocalPlayerBackground = theme::kGold;
constexpr Color kOtherPlayersBackground = theme::kCream;
constexpr Color kLocalPlayerScoreBackground = Color::Hex(0xe08a0c);
constexpr Color kOtherPlayersScoreBackground = Color::Hex(0x6a4be0);
constexpr float kMedalSize = 64;

}  // namespace

// Sets the colours on every call, so a card can be given another participant. The score is capped
// at max_score: 12 levels out of 10 read "10/10".
void UIClassicRacePlayerInfo::Display(const ClassicRaceParticipant& data, int max_score) const {
  const bool is_local = data.IsLocalPlayer();
  parts_.background.SetColor(is_local ? kLocalPlayerBackground : kOtherPlayersBackground);
  if (parts_.score_background) {
    parts_.score_background->SetColor(is_local ? kLocalPlayerScoreBackground : kOtherPlayersScoreBackground);
  }
  parts_.name_label.SetText(is_local ? std::string(kLocalPlayerName) : data.nickname);
  if (parts_.score_label) parts_.score_label->SetText(fmt::format("{}/{}", std::min(data.score, max_score), max_score));
}

// Positions count from 0 and match the medal indexes. With three medals, position 1 shows the
// second medal and no number, while position 3 hides all medals and shows "4". Each call sets
// every medal, so the previous place leaves nothing behind.
void UIClassicRacePlayerInfo::SetPosition(int position) const {
  for (std::size_t index = 0; index < parts_.medal_icons.size(); ++index) {
    parts_.medal_icons[index]->SetActive(static_cast<int>(index) == position);
  }
  if (!parts_.position_label) return;
  parts_.position_label->SetText(std::to_string(position + 1));
  parts_.position_label->node().SetActive(position >= std::ssize(parts_.medal_icons));
}

// The returned component lives on the card and keeps plain pointers and references to the card's
// parts, so it must not be used once the card is destroyed.
UIClassicRacePlayerInfo& AddClassicRacePlayerInfo(Node& parent, Vec2 size, bool with_score) {
  Node& card = kit::AddNode(parent, "PlayerInfo", size);
  Image& background = card.Add<Image>(kOtherPlayersBackground).SetRadius(28).SetOutline(theme::kInk, 5);
  Node& place = kit::AddNode(card, "Place", Vec2(kMedalSize), {kMedalSize / 2 + 10, 0, anchor::kLeft});
  std::vector<Node*> medals;
  medals.reserve(kClassicRaceMedals.size());
  for (std::string_view art : kClassicRaceMedals)
    medals.push_back(&kit::AddIcon(place, art, kMedalSize).node().SetActive(false));
  Text& position = kit::AddLabel(place, "", theme::kNumber.Sized(44));
  position.node().SetActive(false);
  // What remains for the name beside the medal and the score: a card 600 wide leaves 386 with a
  // score and 486 without.
  const float name_width = size.x - kMedalSize - (with_score ? 150 : 50);
  Text& name = kit::AddFittedLabel(card, "", theme::kBody.Sized(34), name_width,
                                   {kMedalSize + 20 + name_width / 2, 0, anchor::kLeft});
  // These stay null without a score, which is how Display knows to skip them.
  Image* score_background = nullptr;
  Text* score = nullptr;
  if (with_score) {
    Node& pill = kit::AddNode(card, "Score", {104, 56}, {-62, 0, anchor::kRight});
    score_background = &pill.Add<Image>(kOtherPlayersScoreBackground).SetRadius(Image::kRound);
    score = &kit::AddFittedLabel(pill, "", theme::kNumber.Sized(34), 92);
  }
  return card.Add<UIClassicRacePlayerInfo>(
      UIClassicRacePlayerInfo::Parts{background, score_background, std::move(medals), &position, score, name});
}

}  // namespace brim
