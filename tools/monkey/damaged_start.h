// Starts the game on a damaged file or remote setting, as after a full disk, a crash mid-copy or a careless server.
// The game must shrug it off: report it, and still reach a level that can be played (see way_back.h).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tools/driver/driver.h"
#include "tools/monkey/damage.h"

namespace brim {

// The player's save, the stored settings, the stand-in services' file, and one JSON record of the remote settings.
enum class Spoiled { Save, StoredSettings, Services, RemoteRecord };
inline constexpr std::array kAllSpoiled{Spoiled::Save, Spoiled::StoredSettings, Spoiled::Services,
                                        Spoiled::RemoteRecord};
std::string_view NameOf(Spoiled spoiled);

// A player from the middle of the game plays a few seconds to leave real files behind. Then one of them, or a remote
// record, is damaged, and the game starts again. Answers what exactly was damaged, for a report.
std::string StartDamaged(Driver& driver, Spoiled spoiled, Damage damage, Random& random);

}  // namespace brim
