// The looks of the three lockers: a padlock sign that faces the camera, over a bolted frame or a pair of chains.
#pragma once

#include "platform/scene/node.h"

namespace brim {

class Button;
class CanvasGroup;
class Chain;
class RVButton;
class Text;

struct LockerSign {
  // Placed, scaled and faded as a whole.
  Node& canvas_parent;
  CanvasGroup& canvas_group;
};

struct AdsLockerModel {
  LockerSign sign;
  RVButton& rv_button;
};

struct CurrencyLockerModel {
  LockerSign sign;
  Text& cost_text;
  Button& button;
};

struct GoalLockerModel {
  LockerSign sign;
  Text& chain_goal_text;
  Node& chains_parent;
  Chain& first_chain;
  Chain& second_chain;
};

// Their buttons are named "AdvertLock" and "CoinLock".
AdsLockerModel BuildAdsLockerModel(Node& locker);
CurrencyLockerModel BuildCurrencyLockerModel(Node& locker);
// The chains have no path yet.
GoalLockerModel BuildGoalLockerModel(Node& locker);

}  // namespace brim
