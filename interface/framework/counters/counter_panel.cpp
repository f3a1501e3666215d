/*
 * Holds the redraw, bounce and plus-button logic that the counters share. Init subscribes through
 * the derived class and then draws once, so it has to run after construction, when the virtual
 * calls reach that class.
 */
#include "interface/framework/counters/counter_panel.h"

#include "core/events/event_service.h"
#include "interface/framework/kit/buttons.h"
#include "platform/particles/particle_image.h"
#include "platform/tween/tween.h"

namespace brim {
namespace {

constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kPlusSize = 76;
// What the plus takes of the label's width.
constexpr float kPlusRoom = 56;

ParticleStyle Sparks(Color color) {
  return {.sprite = Sprite("ui/sparkle"),
          .colors = {color, kWhite},
          .burst = 5,
          .life = {0.3f, 0.5f},
          .radius = 30,
          .speed = {280, 460},
          .drag = 5,
          .size = {30, 52},
          .end_size = 0.2f};
}

}  // namespace

// The label's place and size are kept as built, so ShowPlus can work from them each time and
// repeated calls do not add up.
CounterPanel::CounterPanel(std::string_view art, std::optional<Color> sparkle)
    : pill_(kit::AddPill(node().SetSize(kSize), art, "", kSize)),
      label_position_(pill_.label.node().position()),
      label_size_(pill_.label.node().own_size()) {
  if (sparkle) punch_vfx_ = &pill_.icon.node().AddChild("Sparks").Add<ParticleImage>(Sparks(*sparkle));
}

void CounterPanel::Init() {
  UIPanel::Init();
  if (EventService::Instance()) changes_ = SubscribeToChanges();
  UpdateContent();
}

void CounterPanel::PlayPunchEffect() {
  // Finishes a bounce still under way first, so that particles landing in quick succession do not
  // start a new one from a half-scaled pill.
  tween::Kill(*this, true);
  tween::PunchScale(pill_.node, Vec3(kPunch), kPunchSeconds).SetId(*this);
  if (punch_vfx_) punch_vfx_->Play();
}

bool CounterPanel::IsPlusShown() const { return plus_button_ && plus_button_->node().active_self(); }

Button& CounterPanel::AddPlusButton(std::string name) {
  plus_button_ = &kit::AddRoundButton(pill_.node, std::move(name), "icons/plus", Tone::Go, kPlusSize,
                                      {-kPlusSize / 2, 0, anchor::kRight});
  ShowPlus(false);
  return *plus_button_;
}

void CounterPanel::ShowPlus(bool shown) {
  // Needs AddPlusButton to have run, as the pointer is not checked.
  plus_button_->SetInteractable(shown);
  plus_button_->node().SetActive(shown);
  // With the plus shown, the label gets 56 narrower and its centre moves 28 to the left: the left
  // edge stays and the right edge makes room.
  const Vec2 room(shown ? kPlusRoom : 0, 0);
  pill_.label.node().Place(anchor::kCenter, label_position_ - room / 2.0f, label_size_ - room);
}

}  // namespace brim
