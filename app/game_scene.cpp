/*
 * Puts together the scene for playing a level: the HUD first, then the level itself, which reaches
 * the interface through a set of hooks instead of calling it directly. The hooks look up overlays
 * and services when they are called, not while the scene is built.
 */
#include "app/game_scene.h"

#include "core/sound/music_component.h"
#include "interface/fail/keep_playing_panel.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/guidance/tutorial_service.h"
#include "interface/hud/game_user_interface_manager.h"
#include "interface/lives/quit_or_retry_panel.h"
#include "interface/powerups/ui_power_up_use_panel.h"
#include "level/game/level_scene.h"
#include "platform/scene/node.h"
#include "races/solo/race_solo_manager.h"

namespace brim {

void BuildGameScene(Node& root) {
  Node& canvas = root.AddChild("Hud");
  auto& hud = canvas.Add<GameUserInterfaceManager>(canvas);

  LevelHooks hooks;
  // Holds the HUD by reference, so it must not be called once the HUD's node is gone.
  hooks.init_interface = [&hud] { hud.Init(); };
  hooks.confirm_retry = [] { UILivesQuitOrRetryConfirmationPanel::Ask(EFailReason::RetryLevel); };
  hooks.is_keep_playing_offer_open = [] {
    const OverlayUIManager& overlays = *OverlayUIManager::Instance();
    // An offer that still waits in the queue counts as open.
    return overlays.IsOverlayUIOnQueueOrVisible(overlays.GetOverlayUIOrNull<UILivesKeepPlayingPanel>());
  };
  hooks.power_up_use_panel = UIPowerUpUsePanel::Of;
  hooks.current_tutorial_step = [] { return TutorialService::Instance()->GetCurrentTutorialStep(); };
  BuildLevelScene(root, std::move(hooks));
  root.AddChild("Music").Add<MusicComponent>();
  root.AddChild("MetaEventManagersInitializer").Add<MetaEventManagersInitializer>();
}

}  // namespace brim
