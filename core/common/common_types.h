// The constants that several parts of the game share.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/node.h"

namespace brim::CommonTypes {

// Holds compile-time values only: tuning numbers, keys and paths, scene names, tags, layers, sound
// names and tween ids. The strings are names looked up elsewhere, so a changed text must be
// changed in the data that carries it too. Layers and tween ids must each stay distinct within
// their group, because code selects by the bare number.
inline constexpr int DEFAULT_FPS = 60;
inline constexpr int PLAYER_MAX_HEART = 5;
// Data stored under this key is found again only while the text stays the same.
inline constexpr std::string_view PLAYER_DATA_KEY = "player_data";

// This many equal coins on top of a stack are collected.
inline constexpr int MIN_MATCH_COUNT = 10;
inline constexpr float MAX_SCALE_FACTOR = 2.5f;
inline constexpr int MIN_TENSION_BOARD_CELL_THRESHOLD = 3;
inline constexpr int MIN_TENSION_MOVE_COUNT_THRESHOLD = 5;
// World units between the centres of two cells, and the height of one coin in a stack.
inline constexpr float CELL_SPACING = 1.1f;
// A stack of MIN_MATCH_COUNT coins is thus 1.75 units high, more than the distance between two
// cells.
inline constexpr float STACK_ITEM_SPACING = 0.175f;
// A quarter of the transfer multiplier below: for a factor of 10 the two give 0.125 and 0.5.
inline constexpr float STACK_COLLECT_DELAY_MULTIPLIER = 0.0125f;
inline constexpr float STACK_TRANSFER_DELAY_MULTIPLIER = 0.05f;
// Pixels and seconds.
inline constexpr float INPUT_SWIPE_MIN_DISTANCE = 100;
// Together with the distance above, 100 pixels in 0.2 seconds is an average of 500 pixels per
// second. As the distance is in pixels, a denser screen needs a shorter movement of the finger.
inline constexpr float INPUT_SWIPE_TIME_THRESHOLD = 0.2f;

// Up, down, left, right.
inline constexpr std::array<Vec2Int, 4> CELL_NEIGHBOURS_ADDITIVE_COORDINATES{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
// The cell itself, its four sides, then its four corners.
inline constexpr std::array<Vec2Int, 9> CELL_CROSS_NEIGHBOURS_ADDITIVE_COORDINATES{
    {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

// This path and the next are relative and have no file extension.
inline constexpr std::string_view GAME_SETTINGS_PATH = "Settings/GameSettings";
inline constexpr std::string_view LIVES_BLUEPRINT_PATH = "Lives/LivesBlueprint";

// The scene names are C strings, unlike the string views around them. Comparing two such pointers
// with == compares addresses, so wrap one in a string view to compare the text.
inline constexpr const char* SCENE_BOOTSTRAP = "Bootstrap";
inline constexpr const char* SCENE_MENU = "Menu";
inline constexpr const char* SCENE_GAME = "Game";

// Being string views, the tags compare by their text, so a new text must also reach the nodes that
// carry the tag.
inline constexpr std::string_view TAG_HOLDER_MOVE = "HolderMove";
inline constexpr std::string_view TAG_HOLDER_SWAP = "HolderSwap";
inline constexpr std::string_view TAG_HOLDER_RV_STACK = "HolderRVStack";

// These are layer numbers, not masks. CameraManager::HighlightLayers takes a mask, so pass them
// through MaskOf first: the bare number 8 would select layer 3. Avoid 31 for a new layer, as the
// main camera never draws it.
inline constexpr Layer LAYER_HOLDER = 8;
inline constexpr Layer LAYER_GATE = 9;
inline constexpr Layer LAYER_CELL = 10;
inline constexpr Layer LAYER_BOARD_ITEM = 11;
inline constexpr Layer LAYER_HOLDER_ITEM = 12;
inline constexpr Layer LAYER_BOARD_STACK = 13;
inline constexpr Layer LAYER_HOLDER_STACK = 14;

// A sound name that matches no sound still compiles, so a typing error here can show only at run
// time.
inline constexpr std::string_view SFX_WIN = "Win";
inline constexpr std::string_view SFX_LOSE = "Lose";
inline constexpr std::string_view SFX_CURRENCY = "Currency";
inline constexpr std::string_view SFX_TRANSFER = "Transfer";
inline constexpr std::string_view SFX_COLLECT = "Collect";
inline constexpr std::string_view SFX_THROW = "Throw";
inline constexpr std::string_view SFX_REJECT = "Reject";
inline constexpr std::string_view SFX_SWAP = "Swap";
inline constexpr std::string_view SFX_GOAL_STEP = "GoalStep";
// Has the same text as SFX_GOAL_STEP, so both constants name one sound and replacing that sound
// changes both uses.
inline constexpr std::string_view SFX_PURCHASE_PRODUCT = "GoalStep";
inline constexpr std::string_view SFX_USE_POWER_UP = "UsePowerUp";
inline constexpr std::string_view SFX_CANCEL_AREA = "CancelArea";
inline constexpr std::string_view SFX_HAMMER = "Hammer";
inline constexpr std::string_view SFX_MAGNET = "Magnet";
inline constexpr std::string_view SFX_ICE_IMPACT = "IceImpact";
inline constexpr std::string_view SFX_WOOD_IMPACT = "WoodImpact";
inline constexpr std::string_view SFX_HIDDEN_COINS_REVEAL = "HiddenCoinsReveal";
inline constexpr std::string_view SFX_SAFE_COMPLETE = "SafeComplete";
inline constexpr std::string_view SFX_BONUS_LEVEL_ANNOUNCE = "BonusLevelAnnounce";
inline constexpr std::string_view SFX_HARD_LEVEL_ANNOUNCE = "HardLevelAnnounce";
inline constexpr std::string_view SFX_VERY_HARD_LEVEL_ANNOUNCE = "VeryHardLevelAnnounce";
inline constexpr std::string_view SFX_CELL_UNLOCK = "CellUnlock";
inline constexpr std::string_view SFX_FEATURE_ANNOUNCE = "FeatureAnnounce";
inline constexpr std::string_view SFX_FEATURE_COMPLETED = "FeatureCompleted";
inline constexpr std::string_view SFX_FEATURE_PROGRESS = "FeatureProgress";
inline constexpr std::string_view SFX_STACK = "Stack";
inline constexpr std::string_view SFX_CANNON = "Cannon";
inline constexpr std::string_view SFX_SUITCASE_EXPLODE = "SuitcaseExplode";
inline constexpr std::string_view SFX_MAILBOX_COLLECT = "MailboxCollect";
inline constexpr std::string_view SFX_CHAIN_EXPLODE = "ChainExplode";
inline constexpr std::string_view SFX_FIREWORK = "Firework";
inline constexpr std::string_view SFX_FIREWORK_EXPLODE = "FireworkExplode";
inline constexpr std::string_view SFX_INGOT_EXPLODE = "IngotExplode";
inline constexpr std::string_view SFX_CAR_HORN = "CarHorn";
inline constexpr std::string_view SFX_CAR_MOVE = "CarMove";
inline constexpr std::string_view SFX_DIAMOND_JUMP = "DiamondJump";
inline constexpr std::string_view SFX_DIAMOND_COLLECT = "DiamondCollect";

// Tween ids that are shared, or told apart on one object.
inline constexpr int TWEEN_HOLDER_SWAP = 0;
// Zero is a real id here, so it cannot stand for "no id". The ids in use run from 0 to 16 without
// a gap, which makes 17 the next free one.
inline constexpr int TWEEN_HOLDER_FILL = 1;
inline constexpr int TWEEN_CELL_HIGHLIGHT = 2;
inline constexpr int TWEEN_GOAL_PROGRESS = 3;
inline constexpr int TWEEN_GOAL_PUNCH = 4;
inline constexpr int TWEEN_POWER_UP_PUNCH = 5;
inline constexpr int TWEEN_POWER_UP_HIGHLIGHT = 6;
inline constexpr int TWEEN_SAFE_PUNCH = 7;
inline constexpr int TWEEN_SAFE_KILL = 8;
inline constexpr int TWEEN_FEATURE_PROGRESS = 9;
// CameraManager kills this one by id alone, without naming an object, so another tween given the
// same number could be stopped along with it.
inline constexpr int TWEEN_CAMERA_END_GAME = 10;
inline constexpr int TWEEN_CANVAS_HEADER = 11;
// Kept apart from the end-game id so that a new shake, which completes the earlier shake, leaves
// the zoom running.
inline constexpr int TWEEN_CAMERA_SHAKE = 12;
// The numbers are not grouped by subject: the other two safe tweens are 7 and 8.
inline constexpr int TWEEN_SAFE_HIT = 13;
inline constexpr int TWEEN_CELL_DEFAULT_MATERIAL = 14;
// Has its own id beside the default material's, so that either can be stopped without the other.
inline constexpr int TWEEN_CELL_DIAMOND_MATERIAL = 15;
inline constexpr int TWEEN_CELL_EXPLODE = 16;

}  // namespace brim::CommonTypes
