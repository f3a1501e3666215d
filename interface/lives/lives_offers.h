// Which of the shop's products stands under the keep-playing screen and under the refill screen. Each answers none when
// there is nothing that can be bought now, and logs a product that the catalogue lacks.
#pragma once

#include <string_view>

namespace brim {

class ProductData;
struct VornPurchasesShopConfigBrimtower;
enum class ELevelType;

inline constexpr std::string_view FAIL_OFFER = "com.torvexa.brimtower.fail_offer";
inline constexpr std::string_view FAIL_OFFER_HARD = "com.torvexa.brimtower.fail_offer_hard";
inline constexpr std::string_view OUT_OF_LIVES_V1 = "com.torvexa.brimtower.out_of_lives_1";
inline constexpr std::string_view OUT_OF_LIVES_V2 = "com.torvexa.brimtower.out_of_lives_2";

ProductData* ChooseFailOffer(const VornPurchasesShopConfigBrimtower& catalogue, ELevelType level_type);
// Only for a player without lives. The second offer follows once the first was ever bought.
ProductData* ChooseOutOfLivesOffer(const VornPurchasesShopConfigBrimtower& catalogue, int lives);

}  // namespace brim
