/*
 * Builds the settings popup from top to bottom: three switches, the link buttons, Home and a
 * footer. It attaches no click handlers; UISettingsPanel does that through the returned
 * references.
 */
#include "interface/settings/settings_panel_layout.h"

#include "interface/framework/kit/kit.h"
#include "shop/screens/restore_purchases_button.h"

namespace brim {

SettingsLayout BuildSettingsLayout(OverlayUIScreenBase& screen) {
  // Two halves and the spacing of 24 between them make 740, the width of Restore and Home.
  constexpr Vec2 kHalfButton{358, 128};

  const kit::Popup popup = kit::AddPopup(screen, "Settings", {.spacing = 24});
  const kit::Switch sound = kit::AddSwitch(popup.body, "Sound", "icons/sound", "Sound");
  const kit::Switch music = kit::AddSwitch(popup.body, "Music", "icons/music", "Music");
  const kit::Switch vibration = kit::AddSwitch(popup.body, "Vibration", "icons/vibration", "Vibration");
  kit::AddNode(popup.body, "Gap", {});

  Node& actions = kit::AddColumn(popup.body, 24);
  Node& links = kit::AddRow(actions, 24);
  Button& rate = kit::AddButton(links, "RateUs", "Rate us", Tone::Neutral, kHalfButton);
  Button& privacy = kit::AddButton(links, "Privacy", "Privacy", Tone::Neutral, kHalfButton);
  Button& restore = kit::AddButton(actions, "Restore", "Restore purchases", Tone::Neutral, {740, kHalfButton.y});

  kit::PlateButton& home = kit::AddButton(popup.body, "Home", "Home", Tone::Stop, {740, 150});
  kit::AddIcon(home.face(), "icons/home", 96, {-160, 2});

  // Inside the frame, where nothing of the screen behind shows through it.
  Node& footer = kit::AddRow(popup.body, 40);
  // Empty until UISettingsPanel::Init writes the version.
  Text& version = kit::AddLabel(footer, "", theme::kCaption);
  const kit::Link copy_id = kit::AddLink(footer, "CopyId", "Copy ID", theme::kCaption);
  // Filled by position: swapping two neighbours of one type, such as rate and privacy, would still
  // compile but connect the wrong handlers.
  return {sound, music,   vibration,     rate, privacy, restore.node().Add<RestorePurchasesButton>(restore),
          home,  version, copy_id.button};
}

}  // namespace brim
