// The nicknames that simulated opponents go by: a comma-separated list shipped in data, read once a run.
#pragma once

#include <string>

namespace brim {

class Random;

namespace BotNames {

// Any entry, each as likely. A missing list is logged once and every opponent is a "Rival".
std::string GetRandomName(Random& random);
std::string GetName(int index);
int Count();

}  // namespace BotNames

}  // namespace brim
