/*
 * Builds the node trees of the lockers and returns references to the parts their components drive.
 * Each sign starts with AddSign, gets its pictures and texts on the face, and goes through
 * LayerInOrder last, since that numbers only the drawables that exist by then. The advert and coin
 * lockers have a pressable face over a frame, the goal locker a plain face and two chains.
 */
#include "level/blockers/lockers/locker_model.h"

#include "core/adverts/rv_button.h"
#include "core/camera/face_to_camera.h"
#include "interface/framework/kit/basics.h"
#include "interface/framework/ui_button.h"
#include "level/blockers/model_parts.h"
#include "platform/draw/canvas.h"
#include "platform/draw/chain.h"
#include "platform/draw/shapes.h"

namespace brim {
namespace {

// A sign is laid out in hundredths of a cell.
constexpr float kSignUnit = 0.01f;
// In sign units, so 1.04 by 0.96 of a cell.
constexpr Vec2 kFaceSize{104, 96};
constexpr float kLinkLength = 0.25f;
constexpr Color kSteel = Color::Hex(0xdfe7fa);
constexpr Color kChainSteel = Color::Hex(0xaebbdc);

struct SignParts {
  LockerSign sign;
  Node& face;
};

// The sign is split over several nodes because ShowSign sets the scale of canvas_parent to 1 and
// the closing animation takes it to 0. The unit scale of 0.01 sits on a child, where neither can
// overwrite it.
SignParts AddSign(Node& locker, std::string face_name) {
  Node& canvas_parent = locker.AddChild("Sign");
  canvas_parent.Add<FaceToCamera>();
  // Drawn where the sign's height puts it less this much, so that it covers its own cell and not the next.
  Node& units = canvas_parent.AddChild().SetScale(kSignUnit).SetPosition(0, -0.22f);
  return {{canvas_parent, canvas_parent.Add<CanvasGroup>()}, kit::AddNode(units, std::move(face_name), kFaceSize)};
}

// In the world the hierarchy does not decide what is drawn over what.
void LayerInOrder(const Node& face) {
  // Orders count up from 1 as the parts are collected, so a later part covers an earlier one.
  std::vector<Drawable*> parts;
  face.CollectInChildren(parts);
  int order = 0;
  for (Drawable* part : parts) {
    part->SetOnTop();
    part->SetSortingOrder(++order);
  }
}

Button& MakePressable(Node& face) {
  // Shows nothing, but gives the button an area of the face's full size to be hit in.
  face.Add<Image>(kClear).SetRaycastTarget();
  return face.Add<UIButton>();
}

// A picture and an amount on a dark pill, across the foot of the padlock.
Text& AddTag(Node& face, std::string_view art) {
  Node& tag = kit::AddNode(face, "Tag", {88, 33}, {3, -29});
  tag.Add<Image>(theme::kInk).SetRadius(Image::kRound).SetOutline(theme::kCream, 2.5f);
  kit::AddIcon(tag, art, 38, {9, 0, anchor::kLeft});
  return kit::AddNode(tag, "Amount", {54, 33}, {11, 0}).Add<Text>("", 29);
}

void AddFrame(Node& locker, std::string_view name, Color rim, Color plate) {
  // The colours are captured by value, so the shape does not depend on this call's arguments
  // staying alive.
  AddPart(locker, "Frame", GeneratedMesh(name, [=](MeshBuilder& m) {
            m.Extrude(RoundedRectangleOutline(Vec2(0.9f), 0.12f), 0.02f, 0, plate, {.at = {0, 0.005f, 0}});
            m.SetSides(12);
            // Each pass adds a rail along x, one along z and two corner posts, so two passes close
            // the frame. The posts stand at 0.44 * 0.93 = 0.41 in x, in line with their 0.41 in z.
            for (const float side : {-0.44f, 0.44f}) {
              m.Box({0.88f, 0.13f, 0.1f}, 0.04f, rim, {.at = {0, 0.06f, side}});
              m.Box({0.1f, 0.13f, 0.88f}, 0.04f, rim, {.at = {side, 0.06f, 0}});
              for (const float z : {-0.41f, 0.41f}) {
                m.Cylinder(0.1f, 0.18f, 0.04f, rim, {.at = {side * 0.93f, 0.09f, z}});
                m.Sphere(0.055f, kSteel, {.at = {side * 0.93f, 0.18f, z}});
              }
            }
          }));
}

}  // namespace

AdsLockerModel BuildAdsLockerModel(Node& locker) {
  AddFrame(locker, "advert_locker", Color::Hex(0xff9a2e), Color::Hex(0xffe9b0));
  const auto [sign, face] = AddSign(locker, "AdvertLock");
  Button& button = MakePressable(face);
  kit::AddIcon(face, "goals/locker_advert", 84, {0, 5});
  Node& spinner = kit::AddIcon(face, "ui/spinner", 46, {0, -8}).node();
  LayerInOrder(face);
  return {sign, face.Add<RVButton>(RVButton::Parts{.button = &button, .spinner = &spinner})};
}

CurrencyLockerModel BuildCurrencyLockerModel(Node& locker) {
  AddFrame(locker, "coin_locker", Color::Hex(0x2f7df0), Color::Hex(0xc4e6ff));
  const auto [sign, face] = AddSign(locker, "CoinLock");
  Button& button = MakePressable(face);
  kit::AddIcon(face, "goals/locker_coin", 70, {0, 17});
  Text& cost_text = AddTag(face, "icons/coin");
  LayerInOrder(face);
  return {sign, cost_text, button};
}

GoalLockerModel BuildGoalLockerModel(Node& locker) {
  const auto [sign, face] = AddSign(locker, "GoalLock");
  // Scales the face and not canvas_parent, whose scale ShowSign would set back to 1.
  face.SetScale(0.86f);
  kit::AddIcon(face, "icons/lock", 60, {0, 13});
  Text& goal_text = AddTag(face, "goals/rainbow");
  LayerInOrder(face);

  // Turned so that the chains run to the corners, clear of the sign.
  Node& chains = locker.AddChild("Chains").SetEuler({0, 45, 0}).SetScale({1.2f, 1, 1.2f});
  const Material steel{.base_color = kChainSteel, .gloss = 0.8f};
  return {sign, goal_text, chains, chains.AddChild().Add<Chain>(kLinkLength, steel),
          chains.AddChild().Add<Chain>(kLinkLength, steel)};
}

}  // namespace brim
