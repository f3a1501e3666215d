/*
 * Draws a full-screen placeholder and counts it down. Show creates the screen and adds the
 * component, whose constructor builds the picture and keeps pointers to the three parts that move.
 * OnUpdate then lowers the time left and has Redraw bring those parts up to date. The countdown
 * and the close button both end in Close, which tells the caller whether the time ran out.
 */
#include "platform/services/local/advert_screen.h"

#include "platform/draw/image.h"
#include "platform/draw/text.h"
#include "platform/services/local/stand_in_look.h"
#include "platform/ui/safe_area.h"

namespace brim {
namespace {

using namespace stand_in;

constexpr float kCloseSize = 124;
constexpr float kCloseMargin = 110;
constexpr float kPulse = 0.05f;

// Answers the play sign on its screen.
Node& AddTelevision(Node& parent, Vec2 position) {
  Node& set = parent.AddChild().SetPosition(position.x, position.y);
  for (const float side : {-1.0f, 1.0f}) {
    Node& aerial = AddBox(set, {side * 80, 340}, {20, 190}, kCream, Image::kRound).node().SetAngle(side * -35);
    // A child of the aerial, so it turns along with it; 95 is half the aerial's length of 190,
    // which puts it on the tip.
    AddBox(aerial, {0, 95}, {56, 56}, kGold, Image::kRound);
    AddBox(set, {side * 260, -300}, {110, 90}, Lerp(kFrame, kInk, 0.45f), 30);
  }
  AddSlab(set, {}, {840, 580}, kFrame, 90);
  AddBox(set, {}, {750, 490}, kWhite, 56).SetGradient(Color::Hex(0x7cc8ff), kNeutral).SetOutline(kInk, 10);
  AddLabel(set, {0, -165}, {660, 80}, "Your advert here", 62, kWhite).SetOutline(kInk, 6);
  return set.AddChild().Place(anchor::kCenter, {0, 50}, {260, 260}).Add<Image>(Sprite("services/play")).node();
}

void AddCloseButton(Node& screen, Action on_click) {
  Node& safe_area = screen.AddChild().Stretch();
  safe_area.Add<SafeAreaFitter>();
  // Offsets count from the top right corner set below, so the negative margin moves the button
  // inwards.
  Node& button = AddButton(safe_area, "CloseAdvert", Vec2(-kCloseMargin), Vec2(kCloseSize), kStop, std::move(on_click));
  button.SetAnchor(anchor::kTopRight);
  // The same bar turned both ways makes the cross.
  for (const float angle : {-45.0f, 45.0f}) AddBox(button, {}, {18, 76}, kWhite, Image::kRound).node().SetAngle(angle);
}

}  // namespace

AdvertScreen& AdvertScreen::Show(bool is_rewarded, float seconds, Done done) {
  Node& screen = AddScreen("Advert", Color::Hex(0x41298f), Color::Hex(0x1c1240));
  return screen.Add<AdvertScreen>(is_rewarded, seconds, std::move(done));
}

AdvertScreen::AdvertScreen(bool is_rewarded, float seconds, Done done)
    : seconds_(seconds), seconds_left_(seconds), done_(std::move(done)) {
  AddHeading(node(), {0, 690}, {900, 130}, "Advert placeholder", 96);
  play_sign_ = &AddTelevision(node(), {0, 130});

  Node& dial = AddBox(node(), {0, -430}, {260, 260}, kWhite.WithAlpha(0.14f), Image::kRound).node();
  ring_ = &dial.AddChild().Stretch().Add<Image>(Sprite("services/ring"), kGold);
  ring_->SetFill(Fill::Clockwise);
  number_ = &AddHeading(dial, {}, {170, 170}, "", 130);

  const char* note = is_rewarded ? "Watch to the end to earn your reward" : "The game goes on in a moment";
  AddLabel(node(), {0, -660}, {940, 80}, note, 56, kCream);
  AddCloseButton(node(), [this] { Close(/*watched=*/false); });
  // Fills in the number at once, as the label was made with empty text.
  Redraw();
}

void AdvertScreen::OnUpdate() {
  seconds_left_ -= Clock::Instance().delta(TimeBase::Real);
  // Leaves before Redraw, so a finished countdown is not drawn.
  if (seconds_left_ <= 0) return Close(/*watched=*/true);
  Redraw();
}

void AdvertScreen::Redraw() {
  ring_->SetFillAmount(seconds_left_ / seconds_);
  // Rounded up: 4.2 seconds left show as 5, and the 1 stays for the whole last second.
  number_->SetText(std::to_string(CeilToInt(seconds_left_)));
  // One full swing a second, between 0.95 and 1.05 of the size.
  play_sign_->SetScale(1 + kPulse * std::sin(2 * kPi * seconds_left_));
}

void AdvertScreen::Close(bool watched) {
  // Destroying comes first so that the callback finds the screen gone. The node is only freed
  // later, which keeps `done_` usable on the next line.
  node().Destroy();
  done_(watched);
}

}  // namespace brim
