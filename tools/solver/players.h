// The players that measure a level. Each sees only what a person sees: the board as shown, the current and the next
// stack, the goals and the moves left, never the stacks that the holder will deal later. Each is repeatable: the
// same seed plays the same game.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/random.h"

namespace brim {

enum class EPlayer {
  // Values what a throw brings and wanders a little from its best choice (casual_player.h).
  Casual,
  // Throws beside a stack of its colour when it sees one, and otherwise into the emptiest lane.
  Hasty,
  // Pictures each throw of both stacks and the throw of the other stack after it.
  Planner,
};
inline constexpr std::array kPlayers{EPlayer::Casual, EPlayer::Hasty, EPlayer::Planner};
inline constexpr int kPlayerCount = static_cast<int>(kPlayers.size());

std::string_view NameOf(EPlayer player);

// The player's next actions in the running level: a throw, perhaps after a swap.
std::string ChooseActions(EPlayer player, Random& random);

// What the running tutorial asks for, if it asks for anything; every player does as it says.
std::string TutorialActions();
// A coin goal that is not complete yet counts this kind.
bool IsWanted(int kind);
// Throwing into no lane at all: the level goes on, but every lane is full.
[[noreturn]] void ThrowNowhere();

}  // namespace brim
