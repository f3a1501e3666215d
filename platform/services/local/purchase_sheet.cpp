#include "platform/services/local/purchase_sheet.h"

#include "platform/draw/image.h"
#include "platform/draw/text.h"
#include "platform/services/local/stand_in_look.h"
#include "platform/services/store.h"
#include "platform/tween/tween.h"

namespace brim {
namespace {

using namespace stand_in;

constexpr Vec2 kSheetSize{1000, 800};
constexpr float kBottomMargin = 90;
constexpr float kSlideDistance = 120;
constexpr float kSlideSeconds = 0.2f;
constexpr Vec2 kButtonSize{410, 150};

void AddProductRow(Node& card, const StoreProduct& product) {
  Node& row = AddBox(card, {0, 145}, {850, 210}, kWhite, 44).SetShadow(kInk.WithAlpha(0.12f), {0, -8}).node();
  row.AddChild().Place(anchor::kCenter, {-315, 0}, {160, 160}).Add<Image>(Sprite("services/bag"));
  AddLabel(row, {90, 40}, {600, 80}, product.title, 62, kInk).SetAlignment(anchor::kLeft);
  AddLabel(row, {90, -42}, {600, 80}, product.price_text, 62, kFrame).SetAlignment(anchor::kLeft);
}

}  // namespace

void ShowPurchaseSheet(const StoreProduct& product, std::function<void(bool)> done) {
  Node& screen = AddScreen("PurchaseSheet", kInk.WithAlpha(0.6f), kInk.WithAlpha(0.85f));
  const float resting_y = kBottomMargin + kSheetSize.y / 2;
  Node& sheet = AddSlab(screen, {0, resting_y - kSlideDistance}, kSheetSize, kFrame, 80).node();
  sheet.SetAnchor(anchor::kBottom);
  tween::MoveLocalY(sheet, resting_y, kSlideSeconds).SetEase(Ease::OutBack).SetRealTime();

  Node& card = AddBox(sheet, {0, -25}, kSheetSize - Vec2(64, 114), kCream, 56).node();
  Node& banner = AddGlossySlab(sheet, {0, kSheetSize.y / 2 - 10}, {680, 150}, kNeutral, 60).node();
  AddHeading(banner, {}, {620, 120}, "Test purchase", 84);
  AddProductRow(card, product);
  AddLabel(card, {0, -42}, {850, 80}, "This is a test. Nothing is charged.", 54, kInk);

  const auto add_choice = [&](const char* name, const char* caption, float x, Color color, bool confirmed) {
    Node& button = AddButton(card, name, {x, -205}, kButtonSize, color, [&screen, done, confirmed] {
      screen.Destroy();
      done(confirmed);
    });
    AddHeading(button, {}, kButtonSize - Vec2(40), caption, 72);
  };
  add_choice("CancelPurchase", "Cancel", -220, kStop, false);
  add_choice("ConfirmPurchase", "Buy", 220, kGo, true);
}

}  // namespace brim
