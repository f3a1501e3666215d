#include "level/game/stage.h"

#include "core/levels/level_service.h"
#include "core/settings/settings_service.h"
#include "level/game/level_scene.h"
#include "platform/draw/screen.h"

namespace brim {
namespace {

constexpr float kSafeWidth = 10.7f;
constexpr float kSafeDepth = 12.7f;
// A deep board takes extra room, where there is any, until it is shown at this scale.
constexpr float kComfortableScale = 1.7f;
// Kept in view in front of the play area for the side anchors, and behind it for tall stacks on the far row.
constexpr float kNearMargin = 2.65f;
constexpr float kFarMargin = 1.1f;
// Of the room that a tall phone leaves around the play area, the part that stays between it and the power-up bar.
constexpr float kShareBelowOnTallScreens = 0.25f;

// The part of the screen's height that play may use, as world z from the point at the screen's centre.
struct Band {
  float near, far;
};

float LevelDisplayHeight() {
  const LevelBlueprint* level = LevelService::Instance()->GetLevelBlueprint();
  const bool has_two_rows = level && level->rainbow_coin_counter > 0 && !level->level_goal_data.empty();
  return kLevelDisplayHeight + (has_two_rows ? kSecondGoalRowHeight : 0);
}

float DepthPerUnit() {
  // The camera's smallest size is its size on the reference canvas, and from there the two grow together.
  const float view_height = 2 * SettingsService::Instance()->GetGameSettings().camera_min_size;
  return view_height / kReferenceCanvas.y / std::sin(glm::radians(Stage::kCameraPitch));
}

Band FreeBand() {
  const Screen& screen = Screen::Instance();
  const Rect safe = screen.SafeArea();
  const float depth_per_unit = DepthPerUnit();
  return {(screen.ScreenToCanvas(safe.min).y + kPowerUpBarHeight) * depth_per_unit,
          (screen.ScreenToCanvas(safe.max).y - LevelDisplayHeight()) * depth_per_unit};
}

// How much deeper the band is than on the reference screen: the extra height of a tall phone, seen in the world.
float ExtraDepth(const Band& band) {
  const float reference = (kReferenceCanvas.y - kPowerUpBarHeight - LevelDisplayHeight()) * DepthPerUnit();
  return std::max(0.0f, band.far - band.near - reference);
}

// A stack stands taller the larger the board is shown, so a play area deeper than on the reference screen keeps a
// margin behind it that is deeper in the same measure.
float FarMargin(float depth) { return kFarMargin * std::max(1.0f, depth / kSafeDepth); }

// The deepest play area, with its margin, that fits into this much room.
float Deepest(float room) {
  if (room - kFarMargin < kSafeDepth) return room - kFarMargin;
  return room / (1 + kFarMargin / kSafeDepth);
}

}  // namespace

Stage::Stage(Node& camera_rig, Node& play_area, Node& safe_area)
    : camera_rig_(camera_rig), play_area_(play_area), safe_area_(safe_area), far_margin_(kFarMargin) {
  Keep(Screen::Instance().resized.Subscribe([this] { Frame(framed_depth_); }));
}

void Stage::MakeRoomFor(float level_depth) {
  const Band band = FreeBand();
  // A tall phone's extra height lets a board that its width does not limit be shown larger.
  const float room = kSafeDepth + ExtraDepth(band);
  const float depth =
      std::min(Deepest(band.far - band.near - kNearMargin), std::max(room, level_depth * kComfortableScale));
  far_margin_ = FarMargin(depth);
  safe_area_.SetScale({kSafeWidth, 1, depth});
  play_area_.SetPosition({0, 0, kNearEdgeZ + depth / 2});
}

void Stage::Frame(float depth) {
  framed_depth_ = depth;
  const Band band = FreeBand();
  const float middle = kNearEdgeZ + (depth + far_margin_ - kNearMargin) / 2;
  // Whatever room the play area leaves is shared above and below it, as on the reference screen; most of what a tall
  // phone adds goes above it, where the sky is, so that no wide empty band opens over the power-up bar.
  const float slack = std::max(0.0f, band.far - band.near - (depth + far_margin_ + kNearMargin));
  const float below = std::max(std::max(0.0f, slack - ExtraDepth(band)) / 2, slack * kShareBelowOnTallScreens);
  const float shift = slack / 2 - below;
  camera_rig_.SetPosition({0, 0, middle - (band.near + band.far) / 2 + shift});
}

}  // namespace brim
