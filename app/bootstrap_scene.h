// The first scene: the loading screen, the objects that last for the whole run, and the start-up routine.
#pragma once

#include "app/game.h"

namespace brim {

class Node;

void BuildBootstrapScene(Node& root, const GameOptions& options);

// Puts a level file's text in the place of the player's level. Throws a JsonError when the level is wrong.
void ReplacePlayersLevel(const std::string& level_text, const std::string& level_source);

}  // namespace brim
