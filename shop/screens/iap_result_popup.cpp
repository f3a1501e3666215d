/*
 * Switches between two prebuilt faces and runs the close callbacks after a hide.
 */
#include "shop/screens/iap_result_popup.h"

namespace brim {

IAPResultPopup::IAPResultPopup() : layout_(BuildIAPResultLayout(contents(), [this] { HideUI(); })) {}

void IAPResultPopup::Init() {
  OverlayUIScreenBase::Init();
  OnClose.Clear();
}

void IAPResultPopup::SetMode(bool is_success) {
  layout_.success_visuals_container.SetActive(is_success);
  layout_.fail_visuals_container.SetActive(!is_success);
}

void IAPResultPopup::OnHideCompleted() {
  OverlayUIScreenBase::OnHideCompleted();
  // Emptied before the callbacks run, so one added by a callback waits for the next hide.
  std::exchange(OnClose, {})();
}

}  // namespace brim
