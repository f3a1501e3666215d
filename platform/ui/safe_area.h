// Makes a node fill its canvas, less what the screen's notch and system bars cover.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class SafeAreaFitter : public Component {
 public:
  SafeAreaFitter();

 private:
  void Fit();
};

}  // namespace brim
