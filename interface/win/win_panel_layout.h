// Builds the win screen: the reward, the way to the next feature and, at the foot, the way out.
#pragma once

namespace brim {

class Button;
class EolMultiplier;
class Node;
class OverlayUIScreenBase;
class ParticleImage;
class Text;
class UICurrencyPanel;
class UIFeatureProgressPanel;

struct WinLayout {
  Text& additive_cash_text;
  Node& level_rewards_spawn_parent;
  UIFeatureProgressPanel& feature_progress_panel;
  Button& next_level_button;
  // Takes the button's place. It holds the multiplier and, once the player has chosen, the adding panel.
  Node& multiplier_slot;
  EolMultiplier& eol_multiplier;
  Node& adding_currencies_panel;
  UICurrencyPanel& currency_panel;
  ParticleImage& confetti_particle;
};

WinLayout BuildWinLayout(OverlayUIScreenBase& screen);

}  // namespace brim
