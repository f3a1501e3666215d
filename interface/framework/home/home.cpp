/*
 * Runs the registered passes and puts the nodes of side buttons into one of two columns.
 */
#include "interface/framework/home/home.h"

#include "interface/framework/kit/buttons.h"

namespace brim {

bool Home::PlayPasses() const {
  bool animates = false;
  // |= does not short-circuit, so a true answer keeps no later pass from running.
  for (const Pass& pass : passes_) animates |= pass();
  return animates;
}

Node& Home::AddSlot(Side side, std::string name) {
  return kit::AddNode(side == Side::Left ? left_column_ : right_column_, std::move(name), kit::kSideButtonSize);
}

}  // namespace brim
