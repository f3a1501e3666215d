// A new player's way through the first levels of the campaign: every level won by touch with its stored line, and
// every announcement, hint, reward and greeting between them answered by touch, as a person would.
#include <array>

#include "core/player/player_service.h"
#include "core/player/rewards.h"
#include "core/settings/feature_service.h"
#include "core/settings/settings_service.h"
#include "level/game/game_manager.h"
#include "platform/scene/scene.h"
#include "tests/support/game_test.h"
#include "tools/solver/playthrough.h"
#include "tools/solver/proofs.h"

namespace brim {
namespace {

// Past the levels at which the races open.
constexpr int kLastLevel = 30;
// What puts a screen between two levels away without buying or watching anything, free spins and gifts taken. The
// first that can be tapped is.
constexpr std::array kWayOn{
    "Next", "TakePlain", "RewardScreen/OK", "WheelOfFortunePanel/Spin", "Claim", "Later", "Continue", "Skip", "Close"};
constexpr double kSecondsBetweenLooks = 0.5;

class CampaignJourney : public GameTest {
 protected:
  // Taps the way on until the player can throw in the next level, or fails naming what stood in the way.
  void GoOnToTheNextLevel(int level) {
    for (double waited = 0; !IsInPlay(); waited += kSecondsBetweenLooks) {
      ASSERT_LT(waited, kGiveUpSeconds) << "no way on to level " << level + 1 << "\n" << Play("widgets\ntexts");
      if (CanTap("Play")) {
        Tap("Play");
      } else if (const auto* way = std::ranges::find_if(kWayOn, [this](const char* name) { return CanTap(name); });
                 way != kWayOn.end()) {
        Tap(*way);
      }
      RunFor(kSecondsBetweenLooks);
    }
    // The level counts as open before the curtain over it has lifted.
    WaitForScene("Game");
  }

  static bool IsInPlay() {
    const GameManager* level = GameManager::Instance();
    return Scene::Instance().name() == "Game" && level && level->IsPlaying();
  }

  static constexpr double kGiveUpSeconds = 60;
};

TEST_F(CampaignJourney, ANewPlayerWinsThroughTheFirstThirtyLevelsByTouch) {
  const Proofs proofs = ReadProofs(std::filesystem::path(SourceFolder()) / kProofsFile);
  Start();
  std::vector<std::string> announced;
  for (int level = 1; level <= kLastLevel; ++level) {
    ASSERT_EQ(PlayerService::Instance()->GetLevel(), level - 1);
    Playthrough game(*this);
    if (const FeatureBlueprint* feature = FeatureService::Instance()->GetFeatureBlueprint()) {
      announced.push_back(feature->title);
    }
    game.Play(proofs.at(level).line);
    ASSERT_TRUE(game.IsWon()) << "level " << level << " is not won\n" << Play("board");
    if (level < kLastLevel) GoOnToTheNextLevel(level);
    if (HasFatalFailure()) return;
  }

  std::vector<std::string> due;
  for (const FeatureBlueprint& feature : SettingsService::Instance()->GetFlowBlueprint().feature_blueprints) {
    if (feature.target_experience < kLastLevel) due.push_back(feature.title);
  }
  EXPECT_EQ(announced, due);
  // Each power-up's announcement gives one, and the lines use none; the wheel may have given more.
  for (const EPowerUp type : {EPowerUp::Shuffle, EPowerUp::Hammer, EPowerUp::Magnet, EPowerUp::Cannon}) {
    EXPECT_GE(PlayerService::Instance()->GetProductAmount(static_cast<int>(type)), 1) << ToString(type);
  }
}

}  // namespace
}  // namespace brim
