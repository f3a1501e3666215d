/*
 * Checks how settings sent by a remote configuration server reach the game, and what takes their
 * place when they are unusable. Each launch starts the engine anew with a scripted server answer,
 * then the tests read the values through the typed getters of ABTestManager. A refused value gives
 * way to the shipped one and is logged under its key. The stored settings outlast a launch, so a
 * second launch in one test sees what the first one left. The last tests call the parsing
 * functions directly, without a launch.
 */
#include <limits>

#include "core/remote/ab_test_manager.h"
#include "core/remote/firebase_remote_config_manager.h"
#include "core/remote/remote_defaults.h"
#include "platform/services/local/local_device.h"
#include "platform/services/service_settings.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The stored setting that holds the values of the last launch, as one JSON text.
constexpr std::string_view kLastConfig = "FirebaseLastRemoteConfig";

class RemoteSettingsTest : public EngineTest {
 protected:
  // The server's answer has to be in place before the managers are added, as they ask for it when
  // they start. The steps afterwards give the fetch time to finish, so a test can read the values
  // at once.
  void Launch(ServiceSettings server = {}) {
    Restart();
    ServiceSettings::Instance() = std::move(server);
    root().AddChild().Add<ABTestManager>();
    root().AddChild().Add<FirebaseRemoteConfigManager>();
    Step(10);
  }

  static ABTestManager& settings() { return *ABTestManager::Instance(); }
  static FirebaseRemoteConfigManager& client() { return *FirebaseRemoteConfigManager::Instance(); }
  // Parsed anew on each call, so it shows what is stored at that moment.
  static RemoteTexts Stored() { return ReadLastValues(StoredSettings::Instance().GetString(kLastConfig)); }
};

// Fractions are cut toward zero, so 12.9 gives 12 and -3.7 gives -3, and a blank before a list
// does no harm. A setting that the server does not send, such as the starting coins, keeps its
// shipped value.
TEST_F(RemoteSettingsTest, TheServersValuesWinOnceActivated) {
  Launch({.remote_values = {{"coin_on_win", "12.9"},
                            {"flow_id", "-3.7"},
                            {"refill_price", "1e30"},
                            {"win_streak_level_appearance", "8"},
                            {"coins_race_enabled", "false"},
                            {"boosters_prices", " 7_8"}}});
  EXPECT_EQ(settings().CoinOnWin(), 12);
  EXPECT_EQ(settings().FlowId(), -3);
  // No 32-bit number holds it.
  EXPECT_EQ(settings().RefillPrice(), 250);
  EXPECT_EQ(log_.TakeErrors("Remote setting refill_price:"), 1);
  EXPECT_EQ(settings().WinStreakEventLevelAppearance(), 8);
  EXPECT_FALSE(settings().CoinsRaceEnabled());
  EXPECT_THAT(settings().BoostersPrices(), ElementsAre(7, 8));
  EXPECT_EQ(settings().StartingCoins(), 100);

  // The ID is written to the log, but the token must never appear there.
  EXPECT_TRUE(log_.Contains("Firebase ID fetched: " + client().FirebaseId()));
  EXPECT_FALSE(log_.Contains(client().FirebaseToken()));
  EXPECT_FALSE(LocalDevice::Instance().push_enabled());

  // The switch counts at the next read, without a new launch: the server's 12 gives way to the
  // shipped 10.
  ServiceSettings::Instance().editor_environment = true;
  EXPECT_EQ(settings().CoinOnWin(), 10);
}

TEST_F(RemoteSettingsTest, ARewardPriceOrCountBelowZeroGivesWayToTheShippedValueAndOtherNegativesAreTakenAsGiven) {
  Launch({.remote_values = {{"coin_on_win", "-50"},
                            {"starting_coins", "-0.5"},
                            {"refill_price", "-250"},
                            {"coins_race_number_of_levels", "-1"},
                            {"all_event_icon_display_levels", "-20"},
                            {"golden_pot_duration_after_trigger", "-24"},
                            {"lucky_lives_duration_after_trigger", "-1"},
                            {"boosters_prices", "225_-5"},
                            {"spinning_wheel_increment", "-5"},
                            {"rating_popup_recurring_appearance", "5_-10"},
                            {"rv_eol_multiplier_level_appearance", "-1"}}});
  const ABTestParameters& shipped = settings().ShippedParameters();
  // The second round must give the same values as the first without logging each refusal again.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(settings().CoinOnWin(), shipped.coin_on_win);
    EXPECT_EQ(settings().RefillPrice(), shipped.refill_price);
    EXPECT_EQ(settings().CoinsRaceNumberOfLevels(), shipped.coins_race_number_of_levels);
    // One price below zero refuses the whole list: the valid 225 from the server is not combined
    // with shipped prices.
    EXPECT_THAT(settings().BoostersPrices(), ElementsAre(225, 345, 285, 375));
    EXPECT_THAT(settings().SpinningWheelIncrement(), ElementsAre(5, 10, 15, 20, 25, 30, 35, 40, 45, 50));
  }
  // Once for each, by its key.
  for (const std::string_view key :
       {"coin_on_win", "refill_price", "coins_race_number_of_levels", "boosters_prices", "spinning_wheel_increment"}) {
    EXPECT_EQ(log_.TakeErrors(fmt::format("Remote setting {}:", key)), 1) << key;
  }

  // Cut toward zero, -0.5 is 0, a value it may take.
  EXPECT_EQ(settings().StartingCoins(), 0);
  // Below 0 these give nothing away: the races' locked icon shows no level ahead, the offers last no time, the rating
  // request counts its gaps backwards, and the multiplier is offered from the first level.
  EXPECT_EQ(settings().AllEventIconDisplayLevels(), -20);
  EXPECT_EQ(settings().GoldenPotDurationAfterTrigger(), -24);
  EXPECT_EQ(settings().LuckyLivesDurationAfterTrigger(), -1);
  EXPECT_THAT(settings().RatingPopupRecurringAppearance(), ElementsAre(5, -10));
  EXPECT_EQ(settings().RvEolMultiplierLevelAppearance(), -1);
  // Negative values that are accepted must not log anything.
  EXPECT_EQ(log_.TakeErrors("Remote setting"), 0);
}

// Each row launches with one text and reads it through the getter that the row names. A number in
// quotes or between blanks is still read, and so is 10,000,000, while 10,000,001 is over the limit
// for the coins of a win.
TEST_F(RemoteSettingsTest, ANumberOfTheWrongKindIsReadWhereItCanBeAndElseGivesWayToTheShippedValue) {
  using Read = int (ABTestManager::*)() const;
  struct Case {
    std::string_view key;
    std::string_view text;
    Read read;
    int expected;
    bool refused;
  };
  const Case cases[] = {
      {"coin_on_win", "25", &ABTestManager::CoinOnWin, 25, false},
      {"coin_on_win", "\"25\"", &ABTestManager::CoinOnWin, 25, false},
      {"starting_coins", " 40 ", &ABTestManager::StartingCoins, 40, false},
      {"coin_on_win", "abc", &ABTestManager::CoinOnWin, 10, true},
      {"coin_on_win", "[5]", &ABTestManager::CoinOnWin, 10, true},
      {"coin_on_win", "1e300", &ABTestManager::CoinOnWin, 10, true},
      {"coin_on_win", "99999999999", &ABTestManager::CoinOnWin, 10, true},
      {"coin_on_win", "nan", &ABTestManager::CoinOnWin, 10, true},
      {"coin_on_win", "10000001", &ABTestManager::CoinOnWin, 10, true},
      {"coin_on_win", "10000000", &ABTestManager::CoinOnWin, 10'000'000, false},
      {"refill_price", "abc", &ABTestManager::RefillPrice, 250, true},
      {"refill_price", "", &ABTestManager::RefillPrice, 250, true},
      {"rv_eol_multiplier_level_appearance", "\"12.9\"", &ABTestManager::RvEolMultiplierLevelAppearance, 12, false},
      {"rv_eol_multiplier_level_appearance", "soon", &ABTestManager::RvEolMultiplierLevelAppearance, 10, true},
      {"flow_id", "1e10", &ABTestManager::FlowId, 0, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(fmt::format("{} = {}", row.key, row.text));
    Launch({.remote_values = {{std::string(row.key), std::string(row.text)}}});
    // Calls the member function that the row points to. The parentheses are needed because a call
    // binds tighter than the .* operator.
    EXPECT_EQ((settings().*row.read)(), row.expected);
    // Reading twice shows, with the count below, that a refused text is logged once and not at
    // every read.
    EXPECT_EQ((settings().*row.read)(), row.expected);
    EXPECT_EQ(log_.TakeErrors(fmt::format("Remote setting {}:", row.key)), row.refused ? 1 : 0);
    // The last launch's copy of such a text is no default either.
    log_.TakeErrors("failed to parse float parameter");
  }
}

TEST_F(RemoteSettingsTest, AFreeSpinNeedsAtLeastOneWonLevel) {
  // A single 0 or a step that is far too large refuses the whole list, even beside valid steps.
  for (const std::string_view text : {"0", "5_0_10", "5_20000000"}) {
    Launch({.remote_values = {{"spinning_wheel_increment", std::string(text)}}});
    EXPECT_THAT(settings().SpinningWheelIncrement(), ElementsAre(5, 10, 15, 20, 25, 30, 35, 40, 45, 50)) << text;
    EXPECT_EQ(log_.TakeErrors("Remote setting spinning_wheel_increment:"), 1) << text;
  }
  // 1 is the smallest step that is accepted.
  Launch({.remote_values = {{"spinning_wheel_increment", "1_3"}}});
  EXPECT_THAT(settings().SpinningWheelIncrement(), ElementsAre(1, 3));
}

TEST_F(RemoteSettingsTest, LastLaunchsValuesComeBackOnlyAsDefaultsWhichTheGameIgnores) {
  Launch({.remote_values = {{"coin_on_win", "25"}}});
  const RemoteTexts stored = Stored();
  // The server sent only the coins of a win, so the stored copy holds the values in force, shipped
  // ones included.
  EXPECT_EQ(stored.at("starting_coins"), "100");

  Launch({.remote_fetch = FetchAnswer::Throttle});
  EXPECT_TRUE(LocalDevice::Instance().push_enabled());
  EXPECT_TRUE(log_.Contains("Firebase Fetch throttled until 2025"));
  // The client still answers 25, from the defaults that the last launch left, but the game's
  // getter does not take a default for a server value and returns the shipped 10.
  EXPECT_EQ(RemoteConfig::Instance().GetValue("coin_on_win").text, "25");
  EXPECT_EQ(settings().CoinOnWin(), 10);
  // A fetch that brought nothing must not overwrite the stored values.
  EXPECT_EQ(Stored(), stored);
}

TEST_F(RemoteSettingsTest, ACorruptStoredConfigurationHeals) {
  // JSON cut off in the middle. It must not stop the launch, whose fetch then replaces it with a
  // readable text.
  StoredSettings::Instance().SetString(kLastConfig, "{\"coin_on");
  Step();
  Launch({.remote_values = {{"coin_on_win", "25"}}});
  EXPECT_EQ(Stored().at("coin_on_win"), "25");
}

TEST_F(RemoteSettingsTest, OnlyRefusedDefaultsStopTheFetch) {
  // The ID and the token both fail, one error each, yet the server's values still arrive.
  Launch({.remote_installation_fails = true, .remote_values = {{"coin_on_win", "25"}}});
  EXPECT_EQ(settings().CoinOnWin(), 25);
  EXPECT_THAT(client().FirebaseId(), IsEmpty());
  EXPECT_EQ(log_.TakeErrors("Failed to get firebase"), 2);

  // Without its defaults the client fetches nothing, so the server's 25 is not used. It still has
  // to report that it is initialized and no longer fetching.
  Launch({.remote_defaults_fail = true, .remote_values = {{"coin_on_win", "25"}}});
  EXPECT_EQ(settings().CoinOnWin(), 10);
  EXPECT_TRUE(client().IsFirebaseInitialized());
  EXPECT_FALSE(client().CurrentlyFetchingRemoteConfig());
  EXPECT_EQ(log_.TakeErrors("Failed to set firebase default"), 1);
}

// The type decides how the text is read, whatever its case, and blanks around a flag are ignored.
// Entries that do not fit their type are left out, and so is the JSON record.
TEST_F(RemoteSettingsTest, DefaultsFollowTheirDeclaredType) {
  const JsonReader file = JsonReader::Parse(R"({"parameterGroups": {"any": {"parameters": {
      "text": {"defaultValue": {"value": "a"}, "valueType": "STRING"},
      "number": {"defaultValue": {"value": "1"}, "valueType": "number"},
      "bad_number": {"defaultValue": {"value": "x"}, "valueType": "Number"},
      "flag": {"defaultValue": {"value": " TRUE "}, "valueType": "boolean"},
      "bad_flag": {"defaultValue": {"value": "1"}, "valueType": "boolean"},
      "record": {"defaultValue": {"value": "{}"}, "valueType": "JSON"}}}}})",
                                            "defaults");
  const RemoteConfig::Defaults expected{{"text", std::string("a")}, {"number", 2.5f}, {"flag", true}};
  // A value from the last launch wins over the file's own, so the number is 2.5 and not 1. A key
  // that the file does not list adds nothing.
  EXPECT_EQ(BuildRemoteDefaults(file, {{"number", "2.5"}, {"unlisted", "1"}}), expected);
  EXPECT_EQ(log_.TakeErrors("failed to parse float parameter: bad_number"), 1);
}

TEST_F(RemoteSettingsTest, ABadPieceEmptiesAnIntListButOnlyItsOwnPlaceInAFloatList) {
  EXPECT_THAT(ABTestManager::GetIntArrayFromUnderscoreSeparatedValues(""), IsEmpty());
  // The trailing underscore makes an empty last piece, which costs the list its valid 5 and 10
  // too.
  EXPECT_THAT(ABTestManager::GetIntArrayFromUnderscoreSeparatedValues("5_10_"), IsEmpty());
  EXPECT_EQ(log_.TakeErrors("Error obtaining int array from \"5_10_\"."), 1);
  // The second argument stands in for each piece that is not a number: x and the empty piece both
  // become 1, with one error each.
  EXPECT_THAT(ABTestManager::GetFloatArrayFromUnderscoreSeparatedValues("1.5_x__3", 1), ElementsAre(1.5, 1, 1, 3));
  EXPECT_EQ(log_.TakeErrors("Error parsing float from"), 2);
}

TEST_F(RemoteSettingsTest, EveryTextSettingIsShippedAndWrongOnesAreRefused) {
  const ABTestParameters shipped = ABTestParameters::Load();
  // A setting added to the table or removed from it has to change this number too.
  EXPECT_EQ(AllRemoteSettings().size(), 41u);
  for (const RemoteSetting& setting : AllRemoteSettings()) {
    // A setting's field is one of several kinds of member pointer. For those that are not text
    // this gives null, and the check below passes them.
    const auto* text = std::get_if<std::string ABTestParameters::*>(&setting.field);
    EXPECT_TRUE(!text || !(shipped.**text).empty()) << setting.key;
  }
  // A misspelled key, a file with most settings absent and an empty file all have to be refused,
  // rather than filled up silently.
  for (const char* wrong :
       {R"({"coins_on_win": 1, "iap_shop_level_appearance": 5})", R"({"iap_shop_level_appearance": 1})", "{}"}) {
    EXPECT_THROW(ABTestParameters::FromJson(JsonReader::Parse(wrong, "file")), JsonError) << wrong;
  }
}

}  // namespace
}  // namespace brim
