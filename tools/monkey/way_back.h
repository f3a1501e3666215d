// Whether the player can still get back to playing. A state from which no touch leads to a level that takes a throw is
// a dead end, the worst a game can do short of crashing.
#pragma once

#include <functional>
#include <string>

#include "platform/base/random.h"
#include "tools/driver/driver.h"

namespace brim {

// The level scene is in view, its level is being played and it waits for the player's throw.
bool IsPlayableLevel(Driver& driver);

// Touches its way to a playable level as a lost player would: what puts a pop-up away or starts a level first, then
// anything that can be pressed, waiting now and then as one without lives must: half an hour, or until the next life
// when that is further off. False when none of it gets there. Each touch is told to `note`.
bool FindWayBack(Driver& driver, Random& random, const std::function<void(std::string)>& note = {});

}  // namespace brim
