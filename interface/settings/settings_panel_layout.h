// Builds the settings screen.
#pragma once

#include "interface/framework/kit/buttons.h"

namespace brim {

class RestorePurchasesButton;
class OverlayUIScreenBase;

// The references point to widgets that live on the screen's nodes, so the struct owns none of them
// and must not be used after the screen.
struct SettingsLayout {
  kit::Switch sound;
  kit::Switch music;
  kit::Switch vibration;
  Button& rate_button;
  Button& privacy_button;
  RestorePurchasesButton& restore_purchases_button;
  Button& return_home_button;
  Text& version_text;
  Button& copy_id_button;
};

SettingsLayout BuildSettingsLayout(OverlayUIScreenBase& screen);

}  // namespace brim
