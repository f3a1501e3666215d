/*
 * Assembles the holder's scene nodes and hands references to them to the components that run it.
 * BuildHolder makes the anchors, touch boxes and ground images and passes them to HolderController
 * as Parts; BuildThirdSlot does the same for RVThirdStack. Each touch box carries a tag that
 * PawnController::OnTouchDown reads after its raycast, so the tag decides what a touch on that box
 * does. The ground images share kGroundOrder, and whatever lies on top of a well uses the next
 * order up.
 */
#include "level/holder/holder_layout.h"

#include "core/camera/camera_manager.h"
#include "core/common/common_types.h"
#include "interface/framework/kit/buttons.h"
#include "level/effects/effect_looks.h"
#include "level/holder/aim_line.h"
#include "level/holder/gate_component.h"
#include "level/holder/holder_controller.h"
#include "level/holder/rv_third_stack.h"
#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/hit_test.h"

namespace brim {
namespace {

constexpr Color kWell = theme::kInk.WithAlpha(0.28f);
constexpr Color kWellEdge = kWhite.WithAlpha(0.22f);
// Under the stacks' shadows.
constexpr int kGroundOrder = -50;

// Stretches the drag area from the track over the deepest board, so that a touch on any lane aims at it.
constexpr float kMoveAreaStretch = 2.4f;
// Measured inside the box's own node, which BuildHolder stretches along z, so the centre ends up
// 2.2 * 2.4 = 5.28 ahead of the track.
constexpr float kMoveAreaCenterZ = 2.2f;

// Used for the stack anchors and for the third slot's sparkle, so that the burst keeps the
// proportions of the stack it surrounds.
constexpr float kSideStackScale = 1.3f;
constexpr float kPadDiameter = 2.3f;
// From beyond the side of the widest screen.
constexpr float kEnterDistance = 5;

constexpr Vec2 kAdvertButtonSize{168, 104};

// A child whose rectangle lies on the ground.
Node& AddGround(Node& parent, std::string name, float height = 0) {
  // The quarter turn about x lays the rectangle's plane flat, so children placed by x and y spread
  // over the ground. The height separates the layers: pads at -0.04, rings and the track at -0.02,
  // the aim line at 0.02.
  return parent.AddChild(std::move(name)).SetEuler({90, 0, 0}).SetPosition({0, height, 0});
}

Image& AddWell(Node& node) {
  return node.Add<Image>(kWell).SetRadius(Image::kRound).SetOutline(kWellEdge, 0.04f).SetSortingOrder(kGroundOrder);
}

// The box gets a node of its own, so its tag and any scale set on it later don't touch the parent.
// The layer must stay LAYER_HOLDER, because the touch raycast is masked to it and would pass
// through the box otherwise.
BoxCollider& AddTouchBox(Node& parent, std::string_view tag, Vec3 size, Vec3 center) {
  Node& box = parent.AddChild(std::string(tag)).SetTag(tag).SetLayer(CommonTypes::LAYER_HOLDER);
  return box.Add<BoxCollider>(size, center);
}

// Sets no size on the track itself; the caller passes the node on as the controller's background.
// The well is stretched and the chevrons are anchored to the edges, so both follow whatever size
// the track is given. The negative inset lets the well reach 0.1 beyond the track.
Node& AddTrack(Node& parent) {
  Node& track = AddGround(parent, "Track", -0.02f);
  AddWell(track.AddChild().Stretch(Insets::All(-0.1f)));
  for (const float side : {-1.0f, 1.0f}) {
    // The offset runs inwards on both sides: for side -1 it is +0.42 from the left edge, for side
    // 1 it is -0.42 from the right edge.
    Node& chevron = track.AddChild().Place(side < 0 ? anchor::kLeft : anchor::kRight, {-0.42f * side, 0}, Vec2(0.42f));
    chevron.SetAngle(side < 0 ? 180 : 0);
    chevron.Add<Image>(Sprite("level/chevron"), kWhite.WithAlpha(0.35f)).SetSortingOrder(kGroundOrder + 1);
  }
  return track;
}

// A round pad for a stack, which a tap swaps with the current one.
struct Pad {
  // These refer to nodes below the anchor that was passed to AddPad, and are valid as long as
  // those nodes are.
  Node& stack_parent;
  Node& enter_parent;
  Node& arrows;
};

// The side is -1 or 1 and decides where stacks come in from: with -1 the enter anchor stands at x
// = -5, with 1 at x = 5.
Pad AddPad(Node& anchor_node, std::string_view tag, float side) {
  AddWell(AddGround(anchor_node, "Pad", -0.04f).SetSize(Vec2(kPadDiameter)));
  Node& arrows = anchor_node.AddChild("Arrows");
  AddGround(arrows, "Ring", -0.02f)
      .SetSize(Vec2(kPadDiameter * 0.96f))
      .Add<Image>(Sprite("level/swap_ring"))
      .SetSortingOrder(kGroundOrder + 1);
  // Tall enough to catch a tap on the top of the stack, where that reaches over the track.
  AddTouchBox(anchor_node, tag, {kPadDiameter, 1, kPadDiameter}, {0, 0.5f, 0});
  // Only the stack anchor is scaled. The enter anchor is its sibling, so its distance stays at 5
  // instead of growing to 6.5.
  return {anchor_node.AddChild("StackAnchor").SetScale(kSideStackScale),
          anchor_node.AddChild("EnterAnchor").SetPosition({side * kEnterDistance, 0, 0}), arrows};
}

// Keeps a canvas node over a point of the world.
class WorldPin : public Component {
 public:
  // Holds a plain reference, so the target must outlive this component.
  explicit WorldPin(const Node& target) : target_(target) {}

 private:
  // Done in the late update, so that movement from the same frame's ordinary update is already
  // counted and the pinned node doesn't trail behind.
  void OnLateUpdate() override {
    const Vec2 point = CameraManager::Instance()->GetMainCamera()->WorldToCanvas(target_.WorldPosition());
    node().SetPosition(point.x, point.y);
  }

  const Node& target_;
};

// Returns the advert half of the button, which RVThirdStack needs for its callback. The extra hit
// area is a child of the button, so its centre lies at -44 + 56 = 12 in the parent's units,
// between the button and the picture.
RVButton& AddAdvertButton(Node& parent) {
  kit::AddIcon(parent, "goals/third_stack", 132, {0, 66});
  const kit::AdvertButton made = kit::AddAdvertButton(parent, "ThirdStack", "", kAdvertButtonSize, {0, -44});
  // The picture takes the tap as well.
  made.button.node().AddChild().Place(anchor::kCenter, {0, 56}, Vec2(200)).Add<HitArea>();
  return made.advert;
}

// The slot has two halves: the pad, the stack anchors and the sparkle live below the side anchor,
// and the button lives on a canvas below the scene root. Hiding one half doesn't hide the other,
// which is why RVThirdStack::SetActive switches both.
RVThirdStack& BuildThirdSlot(Node& anchor_node, Node& scene_root) {
  Node& slot = anchor_node.AddChild("ThirdSlot");
  const Pad pad = AddPad(slot, CommonTypes::TAG_HOLDER_RV_STACK, 1);
  auto& sparkle = slot.AddChild("MagicStackOn")
                      .SetScale(kSideStackScale)
                      .Add<ParticleSystem>(std::vector{looks::Shockwave(kWhite, 2.4f), looks::Flash(kWhite, 2.5f, 0.8f),
                                                       looks::Twinkles(looks::Rainbow(), 12, 1.1f, 0.9f)});

  auto& canvas = scene_root.AddChild("ThirdSlotCanvas").Add<Canvas>();
  Node& locked = canvas.node().AddChild("Locked");
  locked.Add<WorldPin>(slot);
  Node& highlight = kit::AddIcon(locked, "ui/sunburst", 420).SetColor(theme::kCream).node().SetActive(false);
  // A node between the pinned one and the button: the pulse scales it, while the sunburst and the
  // pinned position stay as they are.
  Node& bump = locked.AddChild("Bump");
  return slot.Add<RVThirdStack>(RVThirdStack::Parts{.rv_button = AddAdvertButton(bump),
                                                    .rv_button_object = locked,
                                                    .rv_button_bump = bump,
                                                    .stack_parent = pad.stack_parent,
                                                    .stack_enter_parent = pad.enter_parent,
                                                    .canvas = canvas,
                                                    .highlight_effect = highlight,
                                                    .swap_hint = pad.arrows,
                                                    .magic_stack_on_fx = sparkle});
}

}  // namespace

HolderController& BuildHolder(const HolderAnchors& anchors) {
  Node& holder = anchors.track;
  // Apart from the board, which stays lit while a power-up is aimed.
  for (Node* part : {&holder, &anchors.left_side, &anchors.right_side}) part->SetLayer(CommonTypes::LAYER_HOLDER);
  Node& current = holder.AddChild("CurrentAnchor");
  // A child of the current stack's anchor, so the line moves along with it. It starts hidden.
  auto& line = AddGround(current, "AimLine", 0.02f).SetActive(false).Add<AimLine>();
  // Starts without a size; the collider goes to the controller among its Parts.
  BoxCollider& move_area = AddTouchBox(holder, CommonTypes::TAG_HOLDER_MOVE, Vec3(0), {0, 0, kMoveAreaCenterZ});
  move_area.node().SetScale({1, 1, kMoveAreaStretch});
  const Pad next = AddPad(anchors.left_side, CommonTypes::TAG_HOLDER_SWAP, -1);
  // Members of the braced list are evaluated in the order written, so the track and then the third
  // slot are added after the nodes above.
  return holder.Add<HolderController>(
      HolderController::Parts{.next_stack_parent = next.stack_parent,
                              .current_stack_parent = current,
                              .next_stack_enter_parent = next.enter_parent,
                              .swap_indicator = next.arrows,
                              .move_area_collider = move_area,
                              .line = line,
                              .background = AddTrack(holder),
                              .rv_third_stack = BuildThirdSlot(anchors.right_side, anchors.scene_root)});
}

void RegisterHolderTemplates() { RegisterPoolTemplate<GateComponent>(EPoolId::Gate); }

}  // namespace brim
