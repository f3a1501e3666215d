/*
 * Maps a score to a bar fill and plays the change from one score to another. AnimateProgress first
 * puts the start score on the bar. A gain then launches one icon per point, and each landing moves
 * the bar one step; a loss waits briefly and lets the bar sink. Both go through ShowStep, which
 * raises ValueChangedDuringAnimation, whereas a direct SetValue does not.
 */
#include "races/shared/meta_button_animation.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/sound/feedback.h"
#include "interface/framework/kit/indicators.h"
#include "platform/particles/particle_image.h"

namespace brim {
namespace {

constexpr float kBarSeconds = 1;
constexpr float kIconSize = 84;
constexpr float kWaitingScale = 1.4f;
constexpr float kAppearSeconds = 0.4f;
constexpr float kStaggerSeconds = 0.1f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kFlightHeight = 200;
constexpr float kRestSeconds = 0.35f;
// The waiting icon squashes flat as it appears, then springs back to its waiting size.
constexpr Vec3 kSquashScale{1.8f, 1, 1};
constexpr float kSquashDelay = 0.1f;
constexpr float kSquashSeconds = 0.05f;
constexpr float kSpringDelay = 0.15f;
constexpr float kSpringSeconds = 0.15f;
constexpr float kSpringOvershoot = 10;
// A launched icon leaves stretched, and turns to the target's angle on its way.
constexpr Vec3 kLaunchScale{1.6f, 1.2f, 1};
constexpr float kLaunchSettleSeconds = 0.2f;
constexpr float kTurnDelay = 0.1f;
constexpr float kTurnSeconds = 0.2f;
// The button's icon swells a little with every arrival.
constexpr float kBumpGrowth = 0.1f;
constexpr float kBumpSeconds = 0.25f;

}  // namespace

float GetSegmentFill(int value, std::span<const int> thresholds, bool filled_on_reach) {
  if (value <= 0 || thresholds.empty()) return 0;
  if (value >= thresholds.back()) return 1;
  // A match must exist, because the value is below the last threshold here. With thresholds 5 and
  // 10, a value of 7 gives (7 - 5) / 5 = 0.4. A value of 5 picks 5 and gives 1 if filled on reach;
  // otherwise it picks 10 and gives 0.
  const auto top =
      std::ranges::find_if(thresholds, [&](int points) { return filled_on_reach ? points >= value : points > value; });
  const int bottom = top == thresholds.begin() ? 0 : *(top - 1);
  return InverseLerp(static_cast<float>(bottom), static_cast<float>(*top), static_cast<float>(value));
}

void MetaButtonAnimation::SetValue(int value, bool animated) {
  kit::ProgressBar& bar = parts_.progress_bar;
  const float fill = GetSegmentFill(value, max_values, display_bar_filled_on_checkpoint_reach);
  const bool is_at_an_end = value <= 0 || max_values.empty() || value >= max_values.back();
  // Killed even when the new value is set directly, or the old tween would go on writing its own
  // values over it.
  bar_tween_.Kill();
  if (!animated || is_at_an_end) return bar.SetValue(fill);
  bar_tween_ = tween::Float(bar, bar.value(), fill, kBarSeconds, [&bar](float shown) { bar.SetValue(shown); });
}

void MetaButtonAnimation::AnimateProgress(int start_amount, int final_amount, Action on_complete) {
  ShowStep(start_amount, false);
  if (start_amount == final_amount) return Invoke(on_complete);
  const Tween show =
      final_amount > start_amount ? PlayGain(start_amount, final_amount - start_amount) : PlayLoss(final_amount);
  // The last launch ends a gain's sequence, and its 0.3 s flight fits into this 0.35 s rest, so
  // the final landing comes before the callback. After a loss the callback comes while the bar,
  // which takes 1 s, may still be sinking.
  show.AppendInterval(kRestSeconds).OnComplete(std::move(on_complete));
}

// Needs a count of at least 1, since it takes the last icon made; AnimateProgress calls it only
// for a real gain.
Tween MetaButtonAnimation::PlayGain(int start_amount, int count) {
  Text& label = parts_.quantity_label;
  label.node().SetActive(count > 1 || always_display_quantity_label);
  tween::Fade(label.SetText(fmt::format("+{}", count)).SetAlpha(0), 1, kAppearSeconds);

  Node& source = parts_.animation_source;
  std::vector<Ref<Image>> icons;
  for (int made = 0; made < count; ++made) {
    Image& icon = kit::AddIcon(*source.parent(), parts_.flying_icon, kIconSize).SetAlpha(0);
    icon.node().SetPosition(source.position()).SetScale(kWaitingScale);
    icons.emplace_back(icon);
  }

  // The icons wait in one spot, so the top one stands for them all until they leave.
  Image& top = *icons.back();
  Tween show = tween::Sequence(*this);
  // The squash runs from 0.1 to 0.15 s and the spring from 0.15 to 0.3 s, both within the 0.4 s
  // fade, so neither delays the launches.
  show.Append(tween::Fade(top, 1, kAppearSeconds))
      .Insert(kSquashDelay, tween::Scale(top.node(), kSquashScale, kSquashSeconds).SetEase(Ease::Linear))
      .Insert(kSpringDelay,
              tween::Scale(top.node(), kWaitingScale, kSpringSeconds).SetEase(Ease::OutBack, kSpringOvershoot))
      .AppendInterval(kStaggerSeconds)
      .AppendCallback([icons] {
        for (Image* icon : icons) icon->SetAlpha(1);
      });
  for (int index = 0; index < count; ++index) {
    show.AppendInterval(kStaggerSeconds).AppendCallback([=, this, icon = icons[index]] {
      // From 3 with a count of 2, the landings show 4 and then 5. The last two landings both hide
      // the label, and a single icon hides it too.
      Launch(icon->node(), start_amount + index + 1, index >= count - 2);
    });
  }
  return show;
}

void MetaButtonAnimation::Launch(Node& icon, int value, bool ends_label) {
  const Node& target = parts_.animation_target;
  tween::Scale(icon.SetScale(kLaunchScale), 1, kLaunchSettleSeconds);
  tween::RotateLocal(icon, target.rotation(), kTurnSeconds).SetDelay(kTurnDelay);
  tween::JumpLocal(icon, target.position(), kFlightHeight, kFlightSeconds).OnComplete([=, this, &icon] {
    icon.Destroy();
    BumpIcon();
    ShowStep(value, false);
    PlayFeedback("Currency");
    parts_.collect_particles.Play();
    if (ends_label) parts_.quantity_label.node().SetActive(false);
  });
}

// The score appears after a rest, so the old one set by AnimateProgress stays readable for a
// moment.
Tween MetaButtonAnimation::PlayLoss(int final_amount) {
  return tween::Sequence(*this).AppendInterval(kRestSeconds).AppendCallback([=, this] {
    BumpIcon();
    ShowStep(final_amount, true);
  });
}

void MetaButtonAnimation::ShowStep(int value, bool animated) {
  SetValue(value, animated);
  ValueChangedDuringAnimation(value);
}

void MetaButtonAnimation::BumpIcon() const {
  // Landings follow each other by 0.1 s while a bump lasts 0.25 s. Without the kill and the reset
  // to 1, a new bump would start from a swollen icon.
  tween::KillAllOf(parts_.icon_container);
  tween::PunchScale(parts_.icon_container.SetScale(1), Vec3(kBumpGrowth), kBumpSeconds, 0, 0);
}

}  // namespace brim
