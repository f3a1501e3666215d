// The groups that simulated opponents may be shown in, by name and motto, and the record of a player's public
// profile. Nothing in the game shows them.
#pragma once

#include <string>

#include "platform/time/date_time.h"

namespace brim {

class Random;

namespace GroupDBEntryNames {

std::string GetRandomName(Random& random);
std::string GetRandomDescription(Random& random);
// Clamped into the list.
std::string GroupName(int index);
int Count();
int DescriptionCount();

}  // namespace GroupDBEntryNames

struct PlayerProfileData {
  std::string display_name;
  int score = 0;
  DateTime created;
  DateTime last_update;
};

}  // namespace brim
