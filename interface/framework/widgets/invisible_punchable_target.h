// A point that reward particles fly to, and that does not react.
#pragma once

#include "core/pools/punchable.h"
#include "platform/scene/component.h"

namespace brim {

class InvisiblePunchableTarget : public Component, public IPunchable {
 public:
  void PlayPunchEffect() override {}
  Node& GetTargetTransform() override { return node(); }
};

}  // namespace brim
