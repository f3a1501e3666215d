#include "interface/framework/widgets/set_aside_notice.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/common/common_types.h"
#include "core/scenes/loading_manager.h"
#include "interface/framework/kit/basics.h"
#include "platform/base/log.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"

namespace brim {
namespace {

// Above the pop-ups that greet the player, below the curtain.
constexpr int kOrder = theme::kAbovePopupsOrder + 10;
// Across the whole top bar, which it covers while it shows.
constexpr float kWidth = 1032;
constexpr float kTextWidth = 940;
constexpr TextStyle kStyle = theme::kBody.Sized(44);
// The file's name matters less to the player than what happened.
constexpr TextStyle kDetailStyle = theme::kBody.Sized(32);
constexpr float kFromTop = 6;
constexpr float kSlide = 60;
constexpr float kEnterSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.4f;

}  // namespace

std::string SetAsideNotice::TextFor(const std::vector<DataFolder::SetAsideFile>& files) {
  if (files.empty()) return {};
  const auto save =
      std::ranges::find(files, fmt::format("{}.json", CommonTypes::PLAYER_DATA_KEY), &DataFolder::SetAsideFile::name);
  if (save != files.end()) {
    return fmt::format("Your saved game could not be read, so a new game has begun.\nThe old file was kept as {}.",
                       save->aside);
  }
  return fmt::format("Some of your progress could not be read and has started over.\nThe old file was kept as {}.",
                     files.front().aside);
}

void SetAsideNotice::OnCreate() { node().KeepAcrossLoads(); }

void SetAsideNotice::OnStart() { StartRoutine(Speak()); }

Routine SetAsideNotice::Speak() {
  // The first screen is in view once a scene of the game has taken over and the curtain has begun to lift.
  co_await Until([] {
    const LoadingManager* curtain = LoadingManager::Existing();
    return Scene::Instance().name() != CommonTypes::SCENE_BOOTSTRAP && !(curtain && curtain->IsActive());
  });
  const std::string text = TextFor(DataFolder::Instance().set_aside());
  if (text.empty()) {
    node().Destroy();
    co_return;
  }

  node().Add<Canvas>(kOrder);
  Node& safe = kit::AddSafeArea(node());
  Node& line = kit::AddNode(safe, "SetAsideNotice", {kWidth, 0}, {0, -kFromTop - kSlide, anchor::kTop});
  line.SetPivot(anchor::kTop);
  line.Add<Image>(theme::kCream)
      .SetRadius(40)
      .SetOutline(theme::kInk, 6)
      .SetShadow(theme::kInk.WithAlpha(0.3f), {0, -8});
  line.Add<Column>(LineOptions{.spacing = 10, .padding = {36, 30, 36, 30}, .fit = true});
  // What happened on the first line, where it was kept on the others.
  const std::size_t first_break = text.find('\n');
  kit::AddParagraph(line, text.substr(0, first_break), kStyle, kTextWidth);
  if (first_break != std::string::npos) kit::AddParagraph(line, text.substr(first_break + 1), kDetailStyle, kTextWidth);
  // A tap puts it away sooner.
  line.Add<Button>().clicked.Add([this] { Dismiss(); });
  CanvasGroup& group = line.Add<CanvasGroup>(0);
  LogInfo("Told the player: {}", text);

  tween::Fade(group, 1, kEnterSeconds);
  tween::MoveLocalY(line, -kFromTop, kEnterSeconds).SetEase(Ease::OutBack);
  const Clock& clock = Clock::Instance();
  const double end = clock.now(TimeBase::Real) + kShowSeconds;
  co_await Until([this, &clock, end] { return is_dismissed_ || clock.now(TimeBase::Real) >= end; });
  co_await tween::Fade(group, 0, kLeaveSeconds);
  node().Destroy();
}

void SetAsideNotice::Dismiss() { is_dismissed_ = true; }

}  // namespace brim
