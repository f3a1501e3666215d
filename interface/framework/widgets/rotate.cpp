/*
 * Turns its node by speed times frame time on each update, normalizing so that rounding errors
 * don't build up.
 */
#include "interface/framework/widgets/rotate.h"

#include "platform/scene/node.h"
#include "platform/time/clock.h"

namespace brim {

void Rotate::OnUpdate() {
  node().SetRotation(glm::normalize(node().rotation() * AngleAxis(speed_ * Clock::Instance().delta(), axis_)));
}

}  // namespace brim
