// The kinds of goal that a level can set.
#pragma once

#include <array>
#include <string_view>

#include "platform/draw/sprite.h"

namespace brim {

enum class EGoalBehaviourType {
  CoinBehaviour,
  RainbowCoinBehaviour,
  SafeBehaviour,
  WoodBehaviour,
  IceBehaviour,
  GrassBehaviour,
  SuitcaseBehaviour,
  MailboxBehaviour,
  FireworkBehaviour,
  IngotBehaviour,
  CarBehaviour,
  DiamondBehaviour,
};

// As data files write them.
inline constexpr std::array<std::string_view, 12> kGoalBehaviourNames{"Coin",     "RainbowCoin", "Safe",     "Wood",
                                                                      "Ice",      "Grass",       "Suitcase", "Mailbox",
                                                                      "Firework", "Ingot",       "Car",      "Diamond"};

struct GoalBlueprint {
  int id = 0;
  Sprite icon;
  EGoalBehaviourType behaviour_type = EGoalBehaviourType::CoinBehaviour;
  // The coin kind that a coin goal counts.
  int target_id = 0;

  bool IsValid(int item_id) const { return item_id == target_id; }
};

}  // namespace brim
