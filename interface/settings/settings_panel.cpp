/*
 * Connects the settings screen's buttons to the services that hold the state. A click on a switch
 * only changes its service; the service's update event then makes UpdateContent read all three
 * states again, so a change made elsewhere shows here too. Leaving a level goes through a
 * confirmation panel, and a small component lets any button open the screen.
 */
#include "interface/settings/settings_panel.h"

#include "core/events/event_service.h"
#include "core/events/player_events.h"
#include "core/remote/firebase_remote_config_manager.h"
#include "core/settings/settings_service.h"
#include "core/sound/sound_service.h"
#include "core/sound/vibration_service.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "interface/lives/quit_or_retry_panel.h"
#include "shop/screens/restore_purchases_button.h"

namespace brim {
namespace {

constexpr bool kIsDevelopmentBuild = BRIM_DEVELOPMENT_BUILD;

SoundService& Sound() { return *SoundService::Instance(); }
VibrationService& Vibration() { return *VibrationService::Instance(); }
const GameSettings& Settings() { return SettingsService::Instance()->GetGameSettings(); }

void ToggleSoundState() { Sound().UpdateState(!Sound().GetState()); }
void ToggleMusicState() { Sound().UpdateMusicState(!Sound().GetMusicState()); }
void ToggleVibrationState() { Vibration().UpdateState(!Vibration().GetState()); }

void OpenRateUs() {
  // The identifier is appended as it is, so the configured address must end where the identifier
  // begins.
  Device::Instance().OpenPage(Settings().play_store_url + Device::Instance().ApplicationIdentifier());
}
void OpenPrivacyPolicy() { Device::Instance().OpenPage(Settings().privacy_policy_url); }

void CopyInstallationId() {
  Device::Instance().CopyToClipboard(FirebaseRemoteConfigManager::Instance()->FirebaseId());
  Vibration().Haptic(HapticPreset::MediumImpact);
}

}  // namespace

UISettingsPanel::UISettingsPanel() : layout_(BuildSettingsLayout(*this)) {
  layout_.sound.button.clicked.Add(ToggleSoundState);
  layout_.music.button.clicked.Add(ToggleMusicState);
  layout_.vibration.button.clicked.Add(ToggleVibrationState);
  layout_.rate_button.clicked.Add(OpenRateUs);
  layout_.privacy_button.clicked.Add(OpenPrivacyPolicy);
  layout_.copy_id_button.clicked.Add(CopyInstallationId);
  layout_.return_home_button.clicked.Add([this] { OpenMenu(); });
}

void UISettingsPanel::Init() {
  OverlayUIScreenBase::Init();
  layout_.restore_purchases_button.Init();
  // A generic lambda, so that one handler fits the three event types; their contents are ignored
  // in favour of the services' state.
  const auto redraw = [this](const auto&) { UpdateContent(); };
  Keep(events::Subscribe<SoundStateUpdatedEvent>(redraw));
  Keep(events::Subscribe<MusicStateUpdatedEvent>(redraw));
  Keep(events::Subscribe<VibrationStateUpdated>(redraw));
  layout_.version_text.SetText("v" + Device::Instance().ApplicationVersion());
  layout_.copy_id_button.node().SetActive(kIsDevelopmentBuild);
  // The events report changes only, so the first drawing has to be asked for.
  UpdateContent();
}

void UISettingsPanel::Show(Action on_completed) {
  OverlayUIScreenBase::Show(std::move(on_completed));
  // Checked at each showing and not in Init, because the same screen may be opened with or without
  // a level running.
  layout_.return_home_button.node().SetActive(ILevelSession::Current() != nullptr);
}

void UISettingsPanel::UpdateContent() const {
  layout_.sound.Show(Sound().GetState());
  layout_.music.Show(Sound().GetMusicState());
  layout_.vibration.Show(Vibration().GetState());
}

void UISettingsPanel::OpenMenu() {
  // The question is passed as the completion of Hide, so it is asked after this screen has gone
  // and not on top of it.
  Hide([] { UILivesQuitOrRetryConfirmationPanel::Ask(EFailReason::BackToMenu); });
}

UIOpenSettingsButton::UIOpenSettingsButton(Button& button) {
  // The button comes from outside and is not built by this component, hence a kept subscription
  // where the panel above simply adds handlers to its own buttons.
  Keep(button.clicked.Subscribe([] { OverlayUIManager::Instance()->TryShowOverlayUIOrAddOnQueue<UISettingsPanel>(); }));
}

}  // namespace brim
