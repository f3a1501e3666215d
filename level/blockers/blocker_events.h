// What blockers announce.
#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace brim {

class ABlockerComponent;

// Always followed by exactly one BlockerKillCompletedEvent for the same blocker; the board is locked in between.
struct BlockerKillStartedEvent {
  Ref<ABlockerComponent> blocker_component;
};

struct BlockerKillCompletedEvent {
  Vec3 blocker_world_position{0};
  Ref<ABlockerComponent> blocker_component;
};

struct CarMovedEvent {
  Ref<ABlockerComponent> car_component;
};

// A gem has landed, and may have filled the last free cell.
struct DiamondPieceJumpedEvent {
  Ref<ABlockerComponent> diamond_piece_component;
};

// Carries the place rather than the rocket, which is back in its pool by then.
struct FireworkPieceExplodedEvent {
  Vec3 world_position{0};
};

struct MailboxTriggeredEvent {
  Ref<ABlockerComponent> mailbox_component;
  // Where the delivery comes out.
  Vec3 world_position{0};
};

}  // namespace brim
