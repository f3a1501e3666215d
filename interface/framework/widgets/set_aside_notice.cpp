#include "interface/framework/widgets/set_aside_notice.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/common/common_types.h"
#include "interface/framework/widgets/notice_line.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/services/local/local_analytics.h"
#include "platform/time/clock.h"

namespace brim {

std::string SetAsideNotice::TextFor(const std::vector<DataFolder::SetAsideFile>& files) {
  const std::string save_name = fmt::format("{}.json", CommonTypes::PLAYER_DATA_KEY);
  // Each file kept, the save first; the analytics' events hold nothing of the player's.
  std::vector<std::string> kept;
  for (const bool is_save : {true, false}) {
    for (const DataFolder::SetAsideFile& file : files) {
      const bool is_events = file.name == LocalAnalytics::kFileName || file.name == LocalAnalytics::kPreviousFileName;
      if (!is_events && (file.name == save_name) == is_save) kept.push_back(file.aside);
    }
  }
  if (kept.empty()) return {};
  const bool has_save = std::ranges::any_of(files, [&](const auto& file) { return file.name == save_name; });
  const std::string headline = has_save ? "Your saved game could not be read, so a new game has begun."
                                        : "Some of your progress could not be read and has started over.";
  if (kept.size() == 1) return fmt::format("{}\nThe old file was kept as {}.", headline, kept.front());
  const std::string last = kept.back();
  kept.pop_back();
  return fmt::format("{}\nThe old files were kept as {} and {}.", headline, fmt::join(kept, ", "), last);
}

bool SetAsideNotice::IsSpeaking() { return Scene::Instance().Find<SetAsideNotice>() != nullptr; }

void SetAsideNotice::OnCreate() { node().KeepAcrossLoads(); }

void SetAsideNotice::OnStart() { StartRoutine(Speak()); }

Routine SetAsideNotice::Speak() {
  co_await Until(IsScreenInView);
  const std::string text = TextFor(DataFolder::Instance().set_aside());
  if (text.empty()) {
    node().Destroy();
    co_return;
  }
  NoticeLine line(node(), text, [this] { Dismiss(); });
  LogInfo("Told the player: {}", text);
  line.Enter();
  const Clock& clock = Clock::Instance();
  const double end = clock.now(TimeBase::Real) + kShowSeconds;
  co_await Until([this, &clock, end] { return is_dismissed_ || clock.now(TimeBase::Real) >= end; });
  co_await line.Leave();
  node().Destroy();
}

void SetAsideNotice::Dismiss() { is_dismissed_ = true; }

}  // namespace brim
