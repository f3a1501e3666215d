// The sheet that stands in for the store's payment dialog. It says that nothing is charged; its buttons are named
// "ConfirmPurchase" and "CancelPurchase".
#pragma once

#include <functional>

namespace brim {

struct StoreProduct;

// `done` hears the player's choice once the sheet is gone.
void ShowPurchaseSheet(const StoreProduct& product, std::function<void(bool confirmed)> done);

}  // namespace brim
