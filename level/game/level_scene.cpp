/*
 * Builds the node tree of the level scene and wires its parts together. The board and the holder
 * hang under one scaled root, while the side anchors, cameras, backdrop and confetti stay outside
 * it. The controllers come first and GameManager last, because it takes references to them. At run
 * time the link between AreaController, Stage and BoardFrame is the pair of signals connected
 * here: measuring makes room, fitting frames the view and redraws the tray.
 */
#include "level/game/level_scene.h"

#include "core/camera/camera_manager.h"
#include "core/levels/level_service.h"
#include "interface/framework/kit/theme.h"
#include "level/board/board_controller.h"
#include "level/effects/effect_looks.h"
#include "level/game/area_controller.h"
#include "level/game/board_frame.h"
#include "level/game/game_manager.h"
#include "level/game/stage.h"
#include "level/holder/holder_layout.h"
#include "level/holder/pawn_controller.h"
#include "level/powerups/tool_camera.h"
#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/particles/particle_image.h"

namespace brim {
namespace {

// What is highlighted shows above the pop-up that dims the rest; confetti falls between the display and the pop-ups.
constexpr int kHighlightCameraOrder = theme::kAbovePopupsOrder - 2000;
constexpr int kConfettiOrder = theme::kSceneInterfaceOrder + 40;

// A shake turns the camera, so the farther it stands, the more the picture moves.
constexpr float kCameraDistance = 20;
// From the play area's near edge to the middle of the lowest row, in board units.
constexpr float kBoardZ = 2.5f;

struct Ornament {
  const char* sprite;
  // A fraction of the backdrop's width and height; the position is an offset from there.
  Vec2 anchor_point;
  Vec2 position;
  float size;
  float alpha;
};

constexpr Ornament kOrnaments[] = {
    {"ui/cloud_1", {0, 0.74f}, {70, 0}, 420, 0.3f},    {"ui/cloud_2", {1, 0.62f}, {-40, 0}, 380, 0.22f},
    {"ui/cloud_2", {0, 0.42f}, {10, 0}, 320, 0.14f},   {"ui/cloud_1", {1, 0.3f}, {-10, 0}, 360, 0.1f},
    {"ui/sparkle", {0.93f, 0.77f}, {0, 0}, 52, 0.6f},  {"ui/sparkle", {0.05f, 0.57f}, {0, 0}, 40, 0.45f},
    {"ui/sparkle", {0.95f, 0.45f}, {0, 0}, 34, 0.4f},  {"ui/sparkle", {0.36f, 0.14f}, {0, 0}, 30, 0.25f},
    {"ui/sparkle", {0.66f, 0.17f}, {0, 0}, 42, 0.25f},
};

void BuildBackdrop(Node& root) {
  Node& backdrop = root.AddChild("Backdrop");
  backdrop.Add<Canvas>(theme::kBackdropOrder);
  backdrop.AddChild("Sky").Stretch().Add<Image>().SetGradient(Color::Hex(0x58b6ff), Color::Hex(0x7b5cf0));
  backdrop.AddChild("Halo")
      .Place(anchor::kCenter, {0, -10}, Vec2(1320))
      .Add<Image>(kWhite.WithAlpha(0.1f))
      .SetRadius(Image::kRound);
  for (const auto& [sprite, anchor_point, position, size, alpha] : kOrnaments) {
    backdrop.AddChild().Place(anchor_point, position, Vec2(size)).Add<Image>(Sprite(sprite), kWhite.WithAlpha(alpha));
  }
}

Camera& AddCamera(Node& rig, std::string name) {
  const Quat pitch = FromEuler({Stage::kCameraPitch, 0, 0});
  // Standing back along its own line of sight keeps the camera aimed at the rig's origin whatever
  // the pitch. Both cameras are built this way, so a highlighted piece appears exactly where the
  // main view has it.
  return rig.AddChild(std::move(name))
      .SetRotation(pitch)
      .SetPosition(pitch * kForward * -kCameraDistance)
      .Add<Camera>();
}

Node& BuildCameras(Node& root) {
  Node& rig = root.AddChild("CameraRig");
  Camera& main_camera = AddCamera(rig, "MainCamera");
  // With an empty mask it draws nothing until a mask is set.
  Camera& highlight_camera = AddCamera(rig, "HighlightCamera").SetMask(0).SetOrder(kHighlightCameraOrder);
  AddToolCamera(main_camera);
  rig.Add<CameraManager>(main_camera, highlight_camera, rig);
  return rig;
}

ParticleSystem& BuildConfetti(Node& root) {
  Node& canvas = root.AddChild("Confetti");
  // A canvas of its own, because the confetti needs an order different from the display's and the
  // pop-ups'.
  canvas.Add<Canvas>(kConfettiOrder);
  return canvas.AddChild().Add<ParticleImage>(looks::ScreenConfetti());
}

}  // namespace

void BuildLevelScene(Node& root, LevelHooks hooks) {
  BuildBackdrop(root);
  Node& rig = BuildCameras(root);

  Node& play_area = root.AddChild("PlayArea");
  Node& safe_area = play_area.AddChild("SafeArea");
  Node& scaled = play_area.AddChild("Root");
  // Under the scaled root, so this distance shrinks and grows with the cells.
  Node& board_node = scaled.AddChild("Board").SetPosition({0, 0, kBoardZ});
  // A child of the board without an offset, so that the outline, worked out around the level's
  // centre, lines up with the cells.
  auto& frame = board_node.AddChild("Frame").Add<BoardFrame>();
  auto& board = board_node.Add<BoardController>();

  // AreaController sets the anchors' local z to kSideAnchorZ at each fit. Taking it off here
  // cancels that, and the anchors end up at kSideRowZ.
  Node& side_row = root.AddChild("SideRow").SetPosition({0, 0, Stage::kSideRowZ - AreaController::kSideAnchorZ});
  Node& left_side = side_row.AddChild("NextSide");
  Node& right_side = side_row.AddChild("RewardSide");
  HolderController& holder = BuildHolder({scaled.AddChild("Holder"), left_side, right_side, root});

  auto& stage = play_area.Add<Stage>(rig, play_area, safe_area);
  auto& area = play_area.Add<AreaController>(
      AreaController::Parts{scaled, safe_area, left_side, right_side, BuildConfetti(root)});
  // The captured names are references, so the handlers hold on to the components themselves and
  // not to locals of this function.
  area.OnMeasured.Add([&stage](const Bounds& level) { stage.MakeRoomFor(level.size.z); });
  area.OnFitted.Add([&stage, &frame](const Bounds& level) {
    // The bounds come unscaled, so the depth on screen needs the factor: 16 at a scale of 0.75 is
    // 12. The factor is stored before OnFitted is raised.
    stage.Frame(level.size.z * AreaController::ScaleFactor());
    // Each level brings its own cells, so the tray is outlined anew at every fit.
    frame.Outline(*LevelService::Instance()->GetLevelBlueprint());
  });

  auto& pawn = root.AddChild("Pawn").Add<PawnController>();
  root.AddChild("GameManager").Add<GameManager>(GameManager::Controllers{area, pawn, board, holder}, std::move(hooks));
}

}  // namespace brim
