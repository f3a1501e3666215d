/*
 * Answers what can be pressed and read by asking the scene itself. FindWidgets walks both scene
 * roots and tries each matching press handler with real hit tests, noting what stands in the way.
 * VisibleTexts follows the drawing order and forgets what it has gathered whenever something veils
 * the screen. Hit tests work in screen units and results are in canvas units, so points are
 * converted between the two.
 */
#include "tools/driver/sight.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/draw/canvas.h"
#include "platform/draw/draw_order.h"
#include "platform/draw/image.h"
#include "platform/draw/screen.h"
#include "platform/draw/text.h"
#include "platform/scene/scene.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/selectable.h"

namespace brim {
namespace {

// Below this, widgets count as invisible and texts are left out.
constexpr float kFaintestAlpha = 0.05f;
constexpr float kVeilAlpha = 0.5f;
// As fractions of a widget's rectangle: the centre, then round its rim for one whose middle is taken.
constexpr Vec2 kTouchSpots[] = {{0.5f, 0.5f}, {0.5f, 0.05f}, {0.5f, 0.95f}, {0.05f, 0.5f}, {0.95f, 0.5f}};

bool IsOnScreen(Vec2 screen_point) { return Rect{{0, 0}, Screen::Instance().size()}.Contains(screen_point); }

// Matches the path from its end upwards and passes over ancestors that are not named.
// "Settings/Close" fits Settings/Panel/Close: Close is taken, Panel skipped, Settings taken, and
// nothing is left.
bool IsNamed(const Node& widget, std::string_view name) {
  std::vector<std::string_view> parts = Split(name, '/');
  if (widget.name() != parts.back()) return false;
  for (const Node* node = &widget; node && !parts.empty(); node = node->parent()) {
    if (node->name() == parts.back()) parts.pop_back();
  }
  return parts.empty();
}

// Multiplies the alphas of the enabled groups up to the root: 0.5 inside 0.5 gives 0.25.
float AlphaOf(const Node* node) {
  if (!node) return 1;
  const CanvasGroup* group = node->Get<CanvasGroup>();
  return (group && group->enabled() ? group->alpha() : 1) * AlphaOf(node->parent());
}

Widget Inspect(Node& node) {
  Widget widget{&node, CanvasCenter(node)};
  // The test below names Selectable's own IsInteractable, which bypasses any override. A node
  // without a Selectable skips it.
  const Selectable* control = node.Get<Selectable>();
  if (AlphaOf(&node) < kFaintestAlpha) return widget.obstacle = "invisible", widget;
  // A locked tab still answers a press, so only the plain test counts.
  if (control && !(control->enabled() && control->Selectable::IsInteractable())) {
    return widget.obstacle = "disabled", widget;
  }

  const Rect rect = node.LocalRect();
  for (Vec2 spot : kTouchSpots) {
    const Vec2 point = NodeToScreen(node, rect.min + rect.size() * spot);
    Node* hit = IsOnScreen(point) ? HitTest(point) : nullptr;
    // The first spot whose press would go to this node wins, and the new Widget has no obstacle
    // even if the centre was covered.
    if (PressTargetOf(hit) == &node) return {&node, Screen::Instance().ScreenToCanvas(point)};
    // Keeps the first reason found, which is the one for the centre.
    if (widget.obstacle.empty()) widget.obstacle = hit ? "covered by " + hit->Path() : "out of reach";
  }
  return widget;
}

void CollectWidgets(Node& node, std::string_view name, std::vector<Widget>& widgets) {
  // An inactive node ends the walk for its whole subtree.
  if (!node.active_in_hierarchy()) return;
  if ((name.empty() || IsNamed(node, name)) && node.Get<PressHandler>()) widgets.push_back(Inspect(node));
  for (Node* child : node.children()) CollectWidgets(*child, name, widgets);
}

// Tests two opposite corners, each one unit inside the screen, and takes an image covering both as
// covering everything.
bool VeilsTheScreen(const DrawItem& item) {
  const auto* image = dynamic_cast<const Image*>(item.drawable);
  return image && image->raycast_target() && image->alpha() * item.alpha >= kVeilAlpha && item.Covers(Vec2(1)) &&
         item.Covers(Screen::Instance().size() - Vec2(1));
}

// Only the text's centre decides whether it is on the screen and inside its clip. The clip is
// compared in canvas units, the screen in its own.
bool Shows(const DrawItem& item, const Text& text) {
  const Vec2 center = CanvasCenter(text.node());
  return text.alpha() * item.alpha >= kFaintestAlpha && text.node().WorldScale().y != 0 &&
         IsOnScreen(Screen::Instance().CanvasToScreen(center)) && (!item.clip || item.clip->Contains(center));
}

}  // namespace

std::vector<Widget> FindWidgets(std::string_view name) {
  std::vector<Widget> widgets;
  CollectWidgets(Scene::Instance().root(), name, widgets);
  CollectWidgets(Scene::Instance().persistent_root(), name, widgets);
  return widgets;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  DrawOrder order;
  for (const DrawItem& item : order.Collect()) {
    // Clears only texts drawn before the veil; those drawn on top of it are added afterwards.
    if (VeilsTheScreen(item)) texts.clear();
    const auto* text = dynamic_cast<const Text*>(item.drawable);
    if (text && !text->text().empty() && Shows(item, *text)) texts.push_back(text->PlainText());
  }
  return texts;
}

Vec2 CanvasCenter(const Node& node) {
  return Screen::Instance().ScreenToCanvas(NodeToScreen(node, node.LocalRect().center()));
}

}  // namespace brim
