/*
 * Checks the pieces that make up the shop's screens on nodes built by hand: sections, product
 * tiles, an offer button, the button press, and the arithmetic for price signs, scrolling and
 * grids. Views receive their parts when they are added, and a product or section only with Init,
 * which may be called again to bind something else. Tests that need products open the shop first,
 * some with a product file of their own, and find them with Named. Animations and countdowns move
 * on only as the test runs time forward.
 */
#include "interface/framework/kit/kit.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "shop/screens/button_bump_on_press.h"
#include "shop/screens/iap_offer_menu_button.h"
#include "shop/screens/shop_product_view.h"
#include "shop/screens/shop_screen_layout.h"
#include "shop/screens/shop_screen_view.h"
#include "shop/screens/shop_section_view.h"
#include "shop/screens/stretch_grid_layout_group.h"
#include "shop/screens/ui_extensions.h"
#include "tests/shop/shop_test.h"

namespace brim {
namespace {

using ShopScreens = ShopTest;

// A section of seven coin packs over two containers of three.
TEST_F(ShopScreens, ASectionShowsWhatItsContainersHoldAndSaysWhatItLeftOut) {
  OpenShop();
  // A copy, so that the seventh product is not added to the shop's own configuration.
  ShopSectionData section = *Shop().Config().shop_sections[3];
  section.products_on_section.push_back(&Named("coins_1"));
  Node& node = root().AddChild("Section");
  std::vector<Node*> containers{&node.AddChild("A"), &node.AddChild("B")};
  auto& view = node.Add<ShopSectionView>(nullptr, containers);
  view.Init(section);
  EXPECT_EQ(log_.TakeErrors("Not enough containers to fit 7 products. 1 products can not be shown."), 1);
  // Two containers of three hold six tiles; the seventh product is named in the error and gets no
  // view.
  EXPECT_EQ(view.productViews().size(), 6);
  EXPECT_EQ(containers[1]->children().size(), 3);

  Node& lone = root().AddChild("Lone");
  // A limit of 0 lets a container take everything, so a single one holds all seven.
  auto& everything_first = lone.Add<ShopSectionView>(nullptr, std::vector<Node*>{&lone.AddChild("A")}, 0);
  everything_first.Init(section);
  EXPECT_EQ(everything_first.productViews().size(), 7);
}

TEST_F(ShopScreens, ATileGivesItsRewardsToItsContainersInTurn) {
  OpenShop();
  // The bundle has six rewards. A count of -1 takes whatever is left, so {2, -1} gives 2 and 4,
  // while {2, 1} gives 2 and 1 and leaves three rewards unshown.
  for (const auto& [counts, expected] :
       std::vector<std::pair<std::vector<int>, std::vector<std::size_t>>>{{{2, -1}, {2, 4}}, {{2, 1}, {2, 1}}}) {
    Node& tile = root().AddChild("Tile");
    Button& buy = tile.AddChild("Buy").Add<Button>();
    Text& price = tile.AddChild("Price").Add<Text>();
    ShopProductViewParts parts{.product_price = price, .purchase_button = buy};
    // Called for each reward that is shown, adding one child to the container, which is why
    // counting children below gives the number of rewards.
    parts.product_reward_info_prefab = [](Node& container) -> ShopProductRewardView& {
      Node& item = container.AddChild("Item");
      return item.Add<ShopProductRewardView>(item.Add<Image>(), item.AddChild("Amount").Add<Text>());
    };
    for (int count : counts) parts.product_reward_infos.push_back({&tile.AddChild("Box"), count});
    auto& view = tile.Add<ShopProductView>(parts);
    view.Init(&Named("small_bundle"), nullptr);
    std::vector<std::size_t> held;
    for (const RewardContainerInfo& info : view.parts().product_reward_infos)
      held.push_back(info.container->children().size());
    EXPECT_EQ(held, expected);
  }
}

// Gathers the texts a player could see under a node, its own before those of its children. An
// inactive node ends the walk there, so nothing beneath it is listed; disabled and empty texts are
// left out.
std::vector<std::string> ShownTexts(const Node& node) {
  std::vector<std::string> texts;
  if (!node.active_in_hierarchy()) return texts;
  if (const Text* text = node.Get<Text>(); text && text->IsActiveAndEnabled() && !text->text().empty())
    texts.push_back(text->text());
  for (const Node* child : node.children()) std::ranges::move(ShownTexts(*child), std::back_inserter(texts));
  return texts;
}

// A gift on its wait shows one countdown, on its button, and that one keeps counting.
TEST_F(ShopScreens, AGiftOnItsWaitShowsOneCountdownThatKeepsCounting) {
  OpenShop(FilesWith(R"({"a": {"productID": "a", "BuyMethod": "FREE",
                               "purchaseLimitationsData": {"repeatPurchaseStrategy": "OnePerDay"}}})"));
  Check();
  for (const ProductTemplate kind : {ProductTemplate::Gift, ProductTemplate::Bundle}) {
    ShopProductView& view = AddProductTile(root().AddChild("Tiles"), kind);
    view.Init(&Named("a"), nullptr);
    // Both tiles show the same product. The first pass buys it and starts the wait, and the second
    // finds it already waiting.
    if (!Named("a").HasEverBeenPurchased()) view.parts().purchase_button.Click();
    Step(2);
    // Time passes after the purchase, so a countdown that was written once and then stood still no
    // longer matches the text read next.
    RunFor(3.2);
    const std::string countdown = Named("a").GetPurchaseLimitationInfoText();
    ASSERT_FALSE(countdown.empty());
    std::vector<std::string> clocks;
    // A text with a colon is taken for a clock, wherever on the tile it stands.
    std::ranges::copy_if(ShownTexts(view.node()), std::back_inserter(clocks),
                         [](const std::string& text) { return text.find(':') != std::string::npos; });
    // Exactly one clock, and the current one: a second countdown elsewhere on the tile would make
    // this list longer.
    EXPECT_EQ(clocks, std::vector<std::string>{countdown}) << static_cast<int>(kind);
    EXPECT_EQ(view.parts().product_price.text(), countdown);
  }
}

TEST_F(ShopScreens, TheOriginalPriceBorrowsTheCurrencySignOfThePrice) {
  // The flag tells whether the sign stands before the number. The space between sign and number is
  // not part of the sign, nor is the one inside "1 234,50". A price without a sign gives the
  // default, empty one.
  for (const auto& [price, sign] :
       std::vector<std::pair<std::string_view, CurrencySign>>{{"$1.99", {"$", true}},
                                                              {"1,99 €", {"€", false}},
                                                              {"CHF 12.00", {"CHF", true}},
                                                              {"1 234,50 kr", {"kr", false}},
                                                              {"1.99", {}},
                                                              {"", {}}}) {
    EXPECT_EQ(CurrencySignOf(price), sign) << price;
  }
}

// Unbound, a tile ignores refreshes and presses; a product without rewards has no amount to show.
TEST_F(ShopScreens, ATileWithoutAProductOrRewardsShowsNothingAndBuysNothing) {
  OpenShop(FilesWith(R"({"a": {"productID": "a", "BuyMethod": "FREE",
                               "purchaseLimitationsData": {"repeatPurchaseStrategy": "OnePerDay"}}})"));
  Node& tile = root().AddChild("Tile");
  Button& buy = tile.AddChild("Buy").Add<Button>();
  // The planted text shows whether the tile has written anything at all.
  Text& price = tile.AddChild("Price").Add<Text>("unchanged");
  Text& amount = tile.AddChild("Amount").Add<Text>("unchanged");
  auto& view = tile.Add<ShopProductView>(
      ShopProductViewParts{.product_price = price, .product_single_quantity_text = &amount, .purchase_button = buy});
  // Bound to nothing, the tile must get through a refresh and a press without touching its texts
  // or buying.
  view.Init(nullptr, nullptr);
  view.RefreshUI(true);
  buy.Click();
  EXPECT_EQ(price.text(), "unchanged");
  EXPECT_FALSE(Named("a").HasEverBeenPurchased());

  view.Init(&Named("a"), nullptr);
  // Once a product is bound the old text has to go, even though there is no amount to put in its
  // place.
  EXPECT_EQ(amount.text(), "");
  EXPECT_EQ(price.text(), "Free");
  buy.Click();
  EXPECT_TRUE(Named("a").HasEverBeenPurchased());
}

TEST_F(ShopScreens, ScrollingKnowsWhenThereIsNothingToScroll) {
  Node& node = root().AddChild("View").SetSize(1000, 500);
  auto& scroll = node.Add<ScrollView>();
  scroll.content().SetSize(0, 400);
  RebuildLayout(node);
  // Content of 400 in a view of 500 leaves -100 to scroll. Dividing by that would give -1, so the
  // answer has to be 0.
  EXPECT_EQ(UIExtensions::NormalizeScrollDistance(scroll, Axis::Vertical, 100), 0);
  scroll.content().SetSize(0, 1500);
  // Content of 1500 leaves 1000 to scroll, so a distance of 100 is 0.1.
  EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(scroll, Axis::Vertical, 100), 0.1f);
  // An item at the very end cannot be brought to the middle, as no content follows it, so the
  // position stops at 0, the bottom.
  Node& bottom = scroll.content().AddChild("Bottom").SetAnchor(anchor::kBottom).SetSize(100, 100).SetPosition(0, 50);
  EXPECT_FLOAT_EQ(UIExtensions::GetVerticalNormalizedScrollToCenterPosition(scroll, bottom), 0);
}

TEST_F(ShopScreens, AStretchedGridSharesItsWidth) {
  Node& node = root().AddChild("Grid").SetSize(1000, 400);
  for (int i = 0; i < 3; ++i) node.AddChild("Cell");
  GridOptions options{.cell_size = {10, 200}, .spacing = {30, 0}, .padding = {.left = 20, .right = 20}};
  options.constraint_count = 3;
  auto& grid = node.Add<StretchGridLayoutGroup>(options);
  RebuildLayout(node);
  // The width of 10 given above is replaced: 1000 less 40 of padding and two gaps of 30 leaves
  // 900, or 300 for each of the three columns.
  EXPECT_FLOAT_EQ(grid.options().cell_size.x, 300);
  // The options set only the number of columns; the grid itself makes it binding.
  EXPECT_EQ(grid.options().constraint, GridConstraint::FixedColumnCount);
}

TEST_F(ShopScreens, APressShrinksOnlyAPressableButtonButAlwaysSpringsBack) {
  Node& node = root().AddChild("Button");
  Button& button = node.Add<Button>();
  Node& picture = node.AddChild("Picture");
  auto& bump = node.Add<ButtonBumpOnPress>(button, picture);
  button.SetInteractable(false);
  // The handler is called directly, so it has to check for itself whether the button can be
  // pressed.
  bump.OnPointerDown({});
  RunFor(0.3);
  EXPECT_FLOAT_EQ(picture.scale().x, 1);

  button.SetInteractable(true);
  bump.OnPointerDown({});
  RunFor(0.3);
  EXPECT_NEAR(picture.scale().x, 0.8f, 0.01f);
  // Taken away while held, it still comes back.
  button.SetInteractable(false);
  bump.OnPointerUp({});
  RunFor(0.3);
  // The release must not depend on the button being pressable, or the picture would stay at 0.8.
  EXPECT_FLOAT_EQ(picture.scale().x, 1);
}

TEST_F(ShopScreens, AnOfferButtonLetsGoOfItsProductWhenRebound) {
  OpenShop();
  auto& button = root().AddChild("Offer").Add<IAPOfferMenuButton>("icons/gift", false);
  ProductData& starter_pack = Named("starter_pack");
  int pressed = 0;
  button.Init(&starter_pack, [&](ProductData&) { ++pressed; });
  // Init and the button's visibility are separate steps: this call brings the node in line with
  // the product bound now.
  button.RefreshActiveState();
  EXPECT_TRUE(button.node().active_self());
  button.button().Click();
  EXPECT_EQ(pressed, 1);

  // Rebound to nothing, a purchase of the old product no longer reaches it.
  button.Init(nullptr, {});
  // Were the button still listening, this purchase would make it refresh and, having no product,
  // disappear.
  starter_pack.OnPurchaseSuccess(starter_pack);
  EXPECT_TRUE(button.node().active_self());
  // Only this explicit call hides the button that has no product.
  button.RefreshActiveState();
  EXPECT_FALSE(button.node().active_self());
}

}  // namespace
}  // namespace brim
