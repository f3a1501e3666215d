// The two looks of the purchase result.
#pragma once

#include "platform/scene/node.h"

namespace brim {

struct IAPResultLayout {
  Node& success_visuals_container;
  Node& fail_visuals_container;
};

// The button of each look calls `on_continue`.
IAPResultLayout BuildIAPResultLayout(Node& parent, const Action& on_continue);

}  // namespace brim
