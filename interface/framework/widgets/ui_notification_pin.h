// A number badge that shows only while there is something to count.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class Text;

class UINotificationPin : public Component {
 public:
  explicit UINotificationPin(Text& text) : text_(text) {}

  void SetCount(int count);

 private:
  Text& text_;
};

}  // namespace brim
