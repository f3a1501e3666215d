// How a product is paid for.
#pragma once

namespace brim {

// In the in-app store, by a rewarded advert, not at all, or with coins.
enum class BuyMethod { IAP, RV, FREE, InGameCurrency };

}  // namespace brim
