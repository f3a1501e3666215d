/*
 * Writes the count as text and hides its node at zero or below.
 */
#include "interface/framework/widgets/ui_notification_pin.h"

#include "platform/draw/text.h"

namespace brim {

void UINotificationPin::SetCount(int count) {
  text_.SetText(std::to_string(count));
  node().SetActive(count > 0);
}

}  // namespace brim
