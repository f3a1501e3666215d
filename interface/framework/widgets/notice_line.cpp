#include "interface/framework/widgets/notice_line.h"

#include "core/common/common_types.h"
#include "core/scenes/loading_manager.h"
#include "interface/framework/kit/basics.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/scene/scene.h"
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
// The details matter less to the player than what happened.
constexpr TextStyle kDetailStyle = theme::kBody.Sized(32);
constexpr float kFromTop = 6;
constexpr float kSlide = 60;
constexpr float kEnterSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.4f;

}  // namespace

bool IsScreenInView() {
  const LoadingManager* curtain = LoadingManager::Existing();
  return Scene::Instance().name() != CommonTypes::SCENE_BOOTSTRAP && !(curtain && curtain->IsActive());
}

NoticeLine::NoticeLine(Node& owner, std::string_view text, const std::function<void()>& tapped) {
  root_ = &owner.AddChild("Notice");
  root_->Add<Canvas>(kOrder);
  Node& safe = kit::AddSafeArea(*root_);
  line_ = &kit::AddNode(safe, std::string(owner.name()), {kWidth, 0}, {0, -kFromTop - kSlide, anchor::kTop});
  line_->SetPivot(anchor::kTop);
  line_->Add<Image>(theme::kCream)
      .SetRadius(40)
      .SetOutline(theme::kInk, 6)
      .SetShadow(theme::kInk.WithAlpha(0.3f), {0, -8});
  line_->Add<Column>(LineOptions{.spacing = 10, .padding = {36, 30, 36, 30}, .fit = true});
  // What happened on the first line, the details below it.
  const std::size_t first_break = text.find('\n');
  kit::AddParagraph(*line_, text.substr(0, first_break), kStyle, kTextWidth);
  if (first_break != std::string_view::npos) {
    kit::AddParagraph(*line_, text.substr(first_break + 1), kDetailStyle, kTextWidth);
  }
  // A tap puts it away sooner.
  line_->Add<Button>().clicked.Add(tapped);
  group_ = &line_->Add<CanvasGroup>(0);
}

Tween NoticeLine::Enter() {
  tween::MoveLocalY(*line_, -kFromTop, kEnterSeconds).SetEase(Ease::OutBack);
  return tween::Fade(*group_, 1, kEnterSeconds);
}

Tween NoticeLine::Leave() { return tween::Fade(*group_, 0, kLeaveSeconds); }

}  // namespace brim
