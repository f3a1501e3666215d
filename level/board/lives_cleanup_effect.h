// The broom of a paid revive: it sweeps the lowest rows, column after column, and names each coordinate for the board
// to clear. When it has finished the board is checked, since it may have freed no lane.
#pragma once

#include "platform/scene/node.h"

namespace brim {

class BoardController;
class Broom;
struct LivesKeepPlayingGrantClearRowsEvent;

class LivesCleanupEffect : public Component {
 public:
  explicit LivesCleanupEffect(BoardController& board);

  void Init();
  // A new level must not be swept by the last one's broom.
  void Stop();

 private:
  void OnClearRows(const LivesKeepPlayingGrantClearRowsEvent& event);
  Routine SendBrimtowerDustedOffEvents(int min_x, int max_x, int min_y, int max_y);

  BoardController& board_;
  Broom& broom_;
};

}  // namespace brim
