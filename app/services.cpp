/*
 * Brings up what the rest of the game relies on, in two stages. The outside objects become nodes
 * of the first scene while it is being built, so they can work while the loading bar fills. The
 * services follow once the bar is done: templates are registered, then the services are added to
 * the container, bound and initialised. The races, overlays and first scene use them straight
 * afterwards.
 */
#include "app/services.h"

#include "app/pool_templates.h"
#include "core/adverts/ads_manager.h"
#include "core/analytics/analytics_service.h"
#include "core/container/logger_service.h"
#include "core/events/event_service.h"
#include "core/input/input_service.h"
#include "core/levels/level_service.h"
#include "core/levels/random_service.h"
#include "core/lives/lives_service.h"
#include "core/player/owed_rewards.h"
#include "core/player/player_service.h"
#include "core/pools/pool_service.h"
#include "core/remote/ab_test_manager.h"
#include "core/remote/firebase_remote_config_manager.h"
#include "core/routines/coroutine_service.h"
#include "core/scenes/scene_service.h"
#include "core/settings/feature_service.h"
#include "core/settings/settings_service.h"
#include "core/sound/sound_service.h"
#include "core/sound/vibration_service.h"
#include "core/storage/data_service.h"
#include "core/storage/resource_service.h"
#include "interface/guidance/highlight_service.h"
#include "interface/guidance/tutorial_service.h"
#include "level/goals/goal_service.h"
#include "platform/scene/node.h"

namespace brim {
namespace {

// Also the order in which they hear every event. Only those after the routine service may start a routine in Init.
void AddServices() {
  DependencyContainer::Add<GoalService>();
  DependencyContainer::Add<PoolService>();
  DependencyContainer::Add<DataService>();
  DependencyContainer::Add<SceneService>();
  DependencyContainer::Add<EventService>();
  DependencyContainer::Add<LevelService>();
  DependencyContainer::Add<SoundService>();
  DependencyContainer::Add<InputService>();
  DependencyContainer::Add<LoggerService>();
  DependencyContainer::Add<PlayerService>();
  DependencyContainer::Add<RandomService>();
  DependencyContainer::Add<FeatureService>();
  DependencyContainer::Add<ResourceService>();
  DependencyContainer::Add<SettingsService>();
  DependencyContainer::Add<TutorialService>();
  DependencyContainer::Add<HighlightService>();
  DependencyContainer::Add<AnalyticsService>();
  DependencyContainer::Add<VibrationService>();
  // Only LivesService and OwedRewards come later, so they alone may start a routine in Init. A
  // service that begins to do so has to move below this line.
  DependencyContainer::Add<CoroutineService>();
  DependencyContainer::Add<LivesService>();
  // Pays what a run left owed, so after everything it pays through.
  DependencyContainer::Add<OwedRewards>();
}

}  // namespace

void AddOutsideObjects(Node& root) {
  // The start-up routine asks this one whether the player has come far enough for the menu.
  root.AddChild("ABTestManager").Add<ABTestManager>();
  root.AddChild("RemoteConfig").Add<FirebaseRemoteConfigManager>();
  root.AddChild("Ads").Add<AdsManager>();
}

void SetUpServices() {
  // Comes before the services, so the templates are already known when the pool service is made.
  RegisterAllPoolTemplates();
  AddServices();
  // Binding is complete for all the services before the first Init runs, so keep these two passes
  // apart.
  DependencyContainer::BindAll();
  DependencyContainer::InitAll();
}

}  // namespace brim
