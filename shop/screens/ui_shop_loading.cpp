/*
 * Builds the waiting cover once, closed, as a canvas above the popups; the panel base opens and
 * closes it.
 */
#include "shop/screens/ui_shop_loading.h"

#include "interface/framework/kit/basics.h"
#include "interface/framework/widgets/rotate.h"
#include "platform/draw/canvas.h"

namespace brim {
namespace {

constexpr float kSpinDegreesPerSecond = -300;

}  // namespace

UIShopLoading::UIShopLoading() : UIPanel(/*starts_open=*/false) {
  node().Add<Canvas>(theme::kAbovePopupsOrder);
  // The backdrop is what catches the touches, although a quarter of the screen below still shows
  // through it.
  kit::AddLayer(node(), "Backdrop").Add<Image>(theme::kInk.WithAlpha(0.75f)).SetRaycastTarget(true);
  kit::AddIcon(node(), "ui/spinner", 200, {0, 300}).node().Add<Rotate>(kSpinDegreesPerSecond);
  kit::AddLabel(node(), "Waiting for the store", theme::kNumber, {0, 140});
}

// Or the spinner would go on turning unseen.
void UIShopLoading::OnClosed() { node().SetActive(false); }

}  // namespace brim
