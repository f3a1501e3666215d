#include "app/bootstrap_scene.h"

#include "app/loading_layout.h"
#include "app/overlay_screens.h"
#include "app/services.h"
#include "core/common/common_types.h"
#include "core/common/singleton.h"
#include "core/levels/level_reader.h"
#include "core/levels/level_service.h"
#include "core/player/player_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/routines/coroutine_service.h"
#include "core/scenes/loading_manager.h"
#include "core/scenes/scene_coroutines.h"
#include "core/scenes/scene_service.h"
#include "core/settings/settings_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/framework/widgets/save_trouble_notice.h"
#include "interface/framework/widgets/set_aside_notice.h"
#include "interface/menu/menu_layout.h"
#include "platform/draw/screen.h"
#include "platform/input/pointer.h"
#include "platform/services/services_kit.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"
#include "platform/ui/slider.h"
#include "races/classic/classic_race_manager.h"
#include "races/opponents/social_event_store.h"
#include "races/shared/countdown.h"
#include "races/solo/race_solo_manager.h"
#include "shop/catalogue/catalogue_reader.h"
#include "shop/purchase/shop_manager.h"
#include "shop/wheel/wheel_of_fortune_manager.h"

namespace brim {
namespace {

// What the bar takes to fill by itself, and the share that it gains when the publisher's kit is ready.
constexpr float kControlTime = 5;
constexpr float kKitShare = 0.5f;
constexpr float kSettleSeconds = 1;
constexpr float kLeaveSeconds = 0.25f;
// A start without the bar still lets the remote settings arrive first, as they do behind it.
constexpr float kRemoteAnswerSeconds = 0.25f;
// The most opponents that the race's file may ask for.
constexpr int kMostOpponents = 20;

// A failure on the way ends its routine with a logged error, and the loading screen stays.
class BootstrapManager : public Singleton<BootstrapManager> {
 public:
  BootstrapManager(Slider& progress_slider, GameOptions options)
      : progress_slider_(progress_slider), options_(std::move(options)) {}

 private:
  void OnStart() override { StartRoutine(StartUp()); }

  Routine StartUp() {
    Pointer::Instance().SetMultiTouch(false);
    Screen::Instance().SetFrameRate(CommonTypes::DEFAULT_FPS);
    LogInfo("BootstrapManager.Start");
    if (options_.skip_loading) {
      co_await Seconds(kRemoteAnswerSeconds);
    } else {
      co_await FillBar();
    }

    LogInfo("Bootstrap Manager: Setting up services");
    SetUpServices();
    // The races read the player's level and sessions as they start.
    node().parent()->AddChild("RaceSolo").Add<RaceSoloManager>();
    if (options_.level_index) PlayerService::Instance()->SetLevel(*options_.level_index);
    if (!options_.level_text.empty()) ReplacePlayersLevel(options_.level_text, options_.level_source);
    AddRaces();
    OverlayUIManager::Instance()->InitializeAllOverlays();
    WheelOfFortuneManager::Instance()->Initialize();
    // Made in a frame of its own, so that neither the first home page nor the first level pays for it.
    PrepareHomePage();
    co_await NextFrame();
    if (!options_.skip_loading) co_await Seconds(kSettleSeconds);

    LogInfo("Bootstrap Manager: Services are set up");
    if (!options_.skip_loading) co_await Seconds(kLeaveSeconds);
    OpenFirstScene();
  }

  Routine FillBar() {
    const ServicesKit& kit = ServicesKit::Instance();
    bool has_seen_kit = false;
    for (float value = 0; value < 1; value += Clock::Instance().delta() / kControlTime) {
      co_await EndOfFrame();
      if (!has_seen_kit && kit.IsInitialized() && kit.IsRemoteConfigInitialized()) {
        has_seen_kit = true;
        value += kKitShare;
        LogInfo("Bootstrap Manager: VornNexa & Config are initialized");
      }
      progress_slider_.SetValue(value);
    }
  }

  // After the services, which they read as they start: the opponents' store, which loads its records, and then the
  // race that finds its entry there.
  static void AddRaces() {
    Node& root = Scene::Instance().root();
    root.AddChild("MetaCacheModule").Add<MetaCacheModule>();
    root.AddChild("MetaSocialEventsModule").Add<MetaSocialEventsModule>(ReadSocialEventConfig());
    root.AddChild("ClassicRaceManager").Add<ClassicRaceManager>();
    LevelService& levels = *LevelService::Instance();
    levels.OnLevelWon.Add([] {
      if (ClassicRaceManager* race = ClassicRaceManager::Instance()) race->OnLevelWon();
    });
    levels.OnLevelLost.Add([] {
      if (ClassicRaceManager* race = ClassicRaceManager::Instance()) race->OnLevelLost();
    });
    SceneService::Instance()->OnSceneLeaving.Add([] {
      if (MetaSocialEventsModule* store = MetaSocialEventsModule::Instance()) store->SaveSocialEventDataLocalCache();
    });
  }

  static SocialEventConfig ReadSocialEventConfig() {
    const JsonReader race = ReadAssetJson("races/social_events.json")["CoinsRace"];
    return {.nb_opponents = race["nbOpponents"].IntBetween(0, kMostOpponents),
            .keep_order = race["keepOrder"].Bool(false)};
  }

  void OpenFirstScene() const {
    const bool knows_menu =
        PlayerService::Instance()->GetLevel() + 1 >= ABTestManager::Instance()->IAPShopLevelAppearance();
    if (!knows_menu || options_.open_level || !options_.level_text.empty()) {
      LogInfo("Bootstrap Manager: Running OpenGameSceneCoroutine");
      CoroutineService::Instance()->RunUncancellable<OpenGameSceneCoroutine>(/*load_scene=*/true);
    } else {
      LogInfo("Bootstrap Manager: Running OpenMenuSceneCoroutine");
      CoroutineService::Instance()->RunUncancellable<OpenMenuSceneCoroutine>();
    }
  }

  Slider& progress_slider_;
  GameOptions options_;
};

}  // namespace

void BuildBootstrapScene(Node& root, const GameOptions& options) {
  AddOutsideObjects(root);
  root.AddChild("MenuGlobalTimer").Add<MenuGlobalTimer>();
  root.AddChild("Shop").Add<VornPurchaseShopManager>(ReadCatalogue(CatalogueFiles::Load()));
  AddOverlayScreens(root.AddChild("Overlays").Add<OverlayUIManager>());
  root.AddChild("WheelOfFortune").Add<WheelOfFortuneManager>();
  root.AddChild("SetAsideNotice").Add<SetAsideNotice>();
  root.AddChild("SaveTroubleNotice").Add<SaveTroubleNotice>();

  Node& curtain = root.AddChild("Curtain");
  curtain.Add<LoadingManager>(BuildCurtain(curtain));
  Slider& progress_slider = BuildLoadingScreen(root.AddChild("LoadingScreen"));
  root.AddChild("BootstrapManager").Add<BootstrapManager>(progress_slider, options);
}

void ReplacePlayersLevel(const std::string& level_text, const std::string& level_source) {
  SettingsService& settings = *SettingsService::Instance();
  const JsonReader json = JsonReader::Parse(level_text, level_source);
  settings.ReplaceLevel(PlayerService::Instance()->GetLevel(),
                        ReadLevelBlueprint(json, settings.GetGameSettings(), level_source));
}

}  // namespace brim
