// What the counters' plus buttons ask of the screens above them.
#pragma once

namespace brim {

// For the menu: open the shop tab and scroll to its coin packs.
struct CoinShopRequestedEvent {};

// For the refill screen: show yourself, unless shown or queued already.
struct LivesRefillRequestedEvent {};

}  // namespace brim
