/*
 * Ties four pool ids to what their pools create: three to a component class, the rainbow piece to
 * a builder function instead.
 */
#include "level/board/board_templates.h"

#include "level/board/cell_component.h"
#include "level/stacks/coin_component.h"
#include "level/stacks/coin_model.h"
#include "level/stacks/stack_component.h"

namespace brim {

void RegisterBoardTemplates() {
  RegisterPoolTemplate<CellComponent>(EPoolId::Cell);
  RegisterPoolTemplate<StackComponent>(EPoolId::Stack);
  RegisterPoolTemplate<CoinComponent>(EPoolId::Coin);
  RegisterPoolTemplate(EPoolId::RainbowCoinPiece, BuildRainbowCoinPiece);
}

}  // namespace brim
