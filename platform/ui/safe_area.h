// Keeps a node that fills its canvas clear of the screen's notch and system bars.
#pragma once

#include "platform/scene/component.h"

namespace brim {

class SafeAreaFitter : public Component {
 protected:
  void OnEnable() override { Fit(); }

 private:
  void OnUpdate() override { Fit(); }
  void Fit();
};

}  // namespace brim
