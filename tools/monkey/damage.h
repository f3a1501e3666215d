// Ways to spoil a JSON text, as a full disk, a half-finished copy or a careless server would.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/random.h"

namespace brim {

enum class Damage { Truncation, WrongType, HugeNumber, NegativeNumber, DeepNesting };
inline constexpr std::array kAllDamage{Damage::Truncation, Damage::WrongType, Damage::HugeNumber,
                                       Damage::NegativeNumber, Damage::DeepNesting};
std::string_view NameOf(Damage damage);

// `text` is valid JSON. One value of it, chosen by `random`, is replaced; a number is looked for where the damage is
// to one, and any value taken when there is none.
std::string Damaged(std::string_view text, Damage damage, Random& random);

}  // namespace brim
