// A won level's coins are the player's from the win on: they are granted before the save that records the win, and
// held back from the coin counters until the win screen sends them flying, so a kill in between loses nothing.
#pragma once

namespace brim {

// The current level's reward, granted and held back.
void GrantLevelReward();
// Gives the counters back what GrantLevelReward held, once, and answers how much that was.
int TakeLevelRewardHold();

}  // namespace brim
