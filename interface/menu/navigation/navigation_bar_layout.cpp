/*
 * Builds the navigation bar and its two tabs. Each tab gets a raised plate with its name, an icon
 * with a lock to swap for it, and an animator with one state for on and one for off. The button
 * drives these parts, and the bar groups the buttons. The bar's background grows with the system
 * strip below it, while the row of tabs keeps its height.
 */
#include "interface/menu/navigation/navigation_bar_layout.h"

#include "core/sound/feedback.h"
#include "interface/framework/kit/kit.h"
#include "interface/menu/navigation/height_dependent_on_safe_area.h"
#include "platform/animation/animator.h"
#include "platform/draw/canvas.h"

namespace brim {
namespace {

constexpr float kSwitchSeconds = 0.22f;
constexpr float kIconSize = 128;
constexpr float kUncapped = -1;

// The tab that is on rises out of the bar on a plate, and shows its name.
void AddTab(MainMenuNavigationBar& bar, Node& row, PageID page, const std::string& title, std::string_view art) {
  Node& tab = row.AddChild(title + "Tab");
  Node& raised = kit::AddLayer(tab, "Raised");
  CanvasGroup& raised_group = raised.Add<CanvasGroup>();
  kit::AddLayer(raised, "Plate", {6, -30, 6, -240}).Add<kit::Plate>(Tone::Frame, kit::PlateShape{52, 14, false});
  kit::AddLabel(raised, title, theme::kNumber.Sized(50), {0, -46});

  // Two nested nodes share the work: the pose moves and scales the holder, the bounce scales the
  // inner node. On a single node each would overwrite the other's scale.
  Node& holder = kit::AddNode(tab, "Icon", Vec2(kIconSize));
  Node& punch = kit::AddNode(holder, "Punch", Vec2(kIconSize));
  const TabParts parts{kit::AddIcon(punch, art, kIconSize).node(), kit::AddIcon(punch, "icons/lock", kIconSize).node(),
                       punch};

  Animator& animator = tab.Add<Animator>();
  const auto pose = [&raised, &raised_group, &holder](float on) {
    // OutBack carries the value past 1 for a moment. The alpha is clamped for that, while the
    // position and scale are left to overshoot. At 0.5 the plate is 20 below its place and the
    // icon is 31 up at scale 1.125.
    raised_group.SetAlpha(std::clamp(on, 0.0f, 1.0f));
    raised.SetPosition(0, Lerp(-40.0f, 0.0f, on));
    holder.SetPosition(0, 62 * on).SetScale(Lerp(1.0f, 1.25f, on));
  };
  using Button = MainMenuNavigationBarButton;
  animator.AddState(Button::kActive, kSwitchSeconds).Value({{0, 0}, {kSwitchSeconds, 1, Ease::OutBack}}, pose);
  animator.AddState(Button::kInactive, kSwitchSeconds).Value({{0, 1}, {kSwitchSeconds, 0, Ease::OutQuad}}, pose);

  // Only the Saga tab starts switched on, which gives the group its one active tab.
  Button& button = tab.Add<Button>(page, parts, animator, page == PageID::Saga);
  // Heard on a locked tab too, as onClick does not depend on the lock.
  button.onClick.Add([] { PlayFeedback("Click"); });
  tab.Add<NavigationBarButtonHandler>(button);
  bar.AddTab(button);
}

}  // namespace

MainMenuNavigationBar& BuildNavigationBar(Node& canvas) {
  Node& node = canvas.AddChild("NavigationBar").SetAnchors({0, 0}, {1, 0}).SetPivot(anchor::kBottom);
  // No cap here, so the bar covers the full height of the system strip.
  node.Add<HeightDependentOnSafeArea>(kNavigationBarHeight, HeightDependentOnSafeArea::Side::Bottom, kUncapped);
  node.Add<Image>().SetGradient(Color::Hex(0x43309c), Color::Hex(0x2f2070)).SetRaycastTarget();
  node.AddChild("Rim").SetAnchors({0, 1}, {1, 1}).SetSize(0, 10).Add<Image>(theme::kInk);

  auto& bar = node.Add<MainMenuNavigationBar>();
  // Hung from the bar's top edge at a fixed height, so the tabs stay above the strip however much
  // the bar grows.
  Node& row = node.AddChild("Tabs").SetAnchors({0, 1}, {1, 1}).SetPivot(anchor::kTop).SetSize(0, kNavigationBarHeight);
  row.Add<Row>(LineOptions{.expand = true, .expand_across = true});
  AddTab(bar, row, PageID::Shop, "Shop", "icons/shop");
  AddTab(bar, row, PageID::Saga, "Home", "icons/home");
  return bar;
}

}  // namespace brim
