// What the board, its cells and its coins announce.
#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace brim {

class AItemComponent;
class BoardController;
class CellComponent;
class StackComponent;

struct BoardGeneratedEvent {
  Ref<BoardController> board_controller;
};

struct BoardFellEvent {
  Ref<BoardController> board_controller;
};

struct BoardMergedEvent {
  // The pass moved at least one stack, so the chain goes on.
  bool is_valid = false;
  Ref<BoardController> board_controller;
};

// The board's last lock was released.
struct BoardReadyEvent {
  Ref<BoardController> board_controller;
};

struct StackThrowStartedEvent {
  Ref<CellComponent> cell_component;
  Ref<StackComponent> stack_component;
};

struct StackThrowCompletedEvent {
  Ref<CellComponent> cell_component;
  Ref<StackComponent> stack_component;
};

struct StackKilledEvent {
  Ref<StackComponent> stack_component;
};

// A transfer that is not the first of its chain has begun.
struct ComboEvent {
  // The transfers before this one: 1 reads "x2".
  int combo_counter = 0;
};

// A top run has begun to leave its cell; its coins are counted later, one by one.
struct CellCollectedEvent {
  int item_id = 0;
  Ref<CellComponent> cell_component;
};

struct ItemCollectedEvent {
  Vec3 item_world_position{0};
  Ref<AItemComponent> item_component;
};

// What a collection was worth, to be shown above its stack.
struct CoinsEarnedEvent {
  int amount = 0;
  Vec3 world_position{0};
  Color color;
};

struct UpgradedItemGeneratedEvent {
  Ref<AItemComponent> item_component;
};

// The coins blown off a cell have all gone.
struct CellExplodedEvent {
  Ref<CellComponent> cell_component;
};

}  // namespace brim
