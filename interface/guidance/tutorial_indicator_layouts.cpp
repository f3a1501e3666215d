/*
 * Builds the node tree of a hand, arrow or text pointer under one shared canvas, made when first
 * needed. Each tree starts with its visible parts at alpha zero, lets touches through and ends in
 * the component that will fade it. Anchoring, turning and revealing are left to the caller.
 */
#include "interface/guidance/tutorial_indicator_layouts.h"

#include "core/settings/tutorial_blueprint.h"
#include "interface/framework/kit/kit.h"
#include "interface/guidance/tutorial_indicators.h"
#include "platform/animation/animator.h"
#include "platform/draw/canvas.h"
#include "platform/scene/scene.h"

namespace brim {
namespace {

// Over the in-level display, under every pop-up.
constexpr int kPointerOrder = theme::kSceneInterfaceOrder + 60;
// Also the key by which PointerCanvas finds its canvas again, so no other child of the scene root
// may carry it.
constexpr std::string_view kCanvasName = "TutorialPointers";

// How long a killed pointer lingers unseen before it goes.
constexpr float kDestroyDelay = 0.1f;

constexpr float kHandSize = 190;
constexpr float kTapSeconds = 1.1f;
// The scale at the bottom of the press: the 190-unit hand shrinks to about 160.
constexpr float kTapDepth = 0.84f;
constexpr float kTapLift = 36;
constexpr float kHintWidth = 640;

constexpr float kArrowSize = 150;
constexpr float kNudgeSeconds = 0.9f;
constexpr float kNudgeDistance = 28;

// Room for a short sentence on one line.
constexpr float kTextWidth = 800;

// Looked up under the current scene's root on each call instead of being kept, so no reference
// outlives its scene.
Node& PointerCanvas() {
  Node& root = Scene::Instance().root();
  for (Node* child : root.children()) {
    if (child->name() == kCanvasName) return *child;
  }
  Node& canvas = root.AddChild(std::string(kCanvasName));
  canvas.Add<Canvas>(kPointerOrder).SetTakesRays(false);
  return canvas;
}

// Pointers never take a touch: the player must reach what they point at.
CanvasGroup& AddFadingNode(Node& parent, std::string name) {
  Node& node = kit::AddNode(parent, std::move(name), {});
  return node.Add<CanvasGroup>(0).SetBlocksRays(false).SetInteractable(false);
}

Node& AddHintBubble(Node& parent, std::string_view text, kit::Spot spot) {
  Node& bubble = kit::AddBubble(parent, spot);
  kit::AddParagraph(bubble, text, theme::kBody, kHintWidth);
  return bubble;
}

// The fingertip rests on the point and presses it, again and again.
BaseIndicatorComponent& BuildHand(Node& node, const TutorialIndicatorData& data) {
  // Two levels of groups: this one stays at 1 until the pointer is killed, while the hand and its
  // hint fade in turn inside it. With a single group, the hint would vanish whenever the hand
  // steps aside.
  CanvasGroup& whole = node.Add<CanvasGroup>(1).SetBlocksRays(false).SetInteractable(false);
  CanvasGroup& group = AddFadingNode(node, "Hand");
  Node& hand = kit::AddIcon(group.node(), "icons/hand", kHandSize).node().SetPivot({0.36f, 0.94f});
  Animator& animator = hand.Add<Animator>();
  // One cycle of 1.1 s: down by 0.35 s, pressed until 0.7 s, then 0.4 s to lift. The first and
  // last keys match, so the loop doesn't jump.
  animator.AddState(std::string(kHandRootState), kTapSeconds)
      .Position(hand, {{0, {0, -kTapLift, 0}}, {0.35f, {0, 0, 0}}, {0.7f, {0, 0, 0}}, {kTapSeconds, {0, -kTapLift, 0}}})
      .Scale(hand, {{0, 1}, {0.35f, kTapDepth}, {0.7f, kTapDepth}, {kTapSeconds, 1}})
      .Looping();
  // Made even when the text is empty, because the hand component needs a group to fade; it then
  // shows nothing.
  CanvasGroup& hint = AddFadingNode(node, "Hint");
  if (!data.text.empty()) AddHintBubble(hint.node(), data.text, {0, 120});
  return node.Add<HandIndicatorComponent>(group, kDestroyDelay, whole, animator, hint);
}

// Points down, toward where the stack should go, and nudges that way.
BaseIndicatorComponent& BuildArrow(Node& node) {
  CanvasGroup& group = node.Add<CanvasGroup>(0).SetBlocksRays(false).SetInteractable(false);
  Node& arrow = kit::AddIcon(node, "icons/arrow", kArrowSize).node();
  Animator& animator = arrow.Add<Animator>();
  animator.AddState("Nudge", kNudgeSeconds)
      .Position(arrow,
                {{0, {0, kNudgeDistance, 0}}, {kNudgeSeconds / 2, {0, 0, 0}}, {kNudgeSeconds, {0, kNudgeDistance, 0}}})
      .Looping();
  // Needed because the arrow component never touches the animator, whereas the hand component
  // plays its state by name.
  animator.SetDefaultState("Nudge");
  return node.Add<ArrowIndicatorComponent>(group, kDestroyDelay);
}

BaseIndicatorComponent& BuildText(Node& node, const TutorialIndicatorData& data) {
  CanvasGroup& group = node.Add<CanvasGroup>(0).SetBlocksRays(false).SetInteractable(false);
  Node& bubble = kit::AddNode(node, "Bubble", {});
  bubble.Add<Image>(theme::kCream).SetRadius(40).SetOutline(theme::kInk, 6);
  bubble.Add<Row>(LineOptions{.padding = {36, 24, 36, 28}, .fit = true, .fit_across = true});
  kit::AddParagraph(bubble, data.text, theme::kBody, kTextWidth);
  return node.Add<TextIndicatorComponent>(group, kDestroyDelay);
}

}  // namespace

BaseIndicatorComponent& BuildIndicator(const TutorialIndicatorData& data) {
  Node& node = kit::AddNode(PointerCanvas(), "TutorialPointer", {});
  switch (data.prefab) {
    case EIndicator::Hand:
      return BuildHand(node, data);
    case EIndicator::Arrow:
      return BuildArrow(node);
    // Text leaves the switch for the last return, so every path gives back a pointer.
    case EIndicator::Text:
      break;
  }
  return BuildText(node, data);
}

}  // namespace brim
