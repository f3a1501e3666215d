// What the pools of the board make: cells, stacks, coins and rainbow pieces.
#pragma once

namespace brim {

void RegisterBoardTemplates();

}  // namespace brim
