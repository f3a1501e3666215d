/*
 * Turns the data folder's list of set-aside files into one text and shows it once. Speak waits for
 * a screen in view, builds the text, and destroys the node either straight away when the text is
 * empty or after the line has faded. IsSpeaking rests on that destruction, since it only asks
 * whether the component still exists.
 */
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
  // Each file kept, the save first; the analytics' events hold nothing of the player's. A folder that stood where a
  // file was written cost nothing, and is only named.
  std::vector<std::string> kept;
  std::vector<std::string> lines;
  bool has_save = false;
  // Two passes over the same list put the save first and leave the other files in their given
  // order.
  for (const bool is_save : {true, false}) {
    for (const DataFolder::SetAsideFile& file : files) {
      const bool is_events = file.name == LocalAnalytics::kFileName || file.name == LocalAnalytics::kPreviousFileName;
      if (is_events || (file.name == save_name) != is_save) continue;
      // A folder in the way never sets has_save, even in the save's place, so the headline doesn't
      // claim a lost game.
      if (file.was_in_the_way) {
        lines.push_back(fmt::format("A folder in the place of {} was kept as {}.", file.name, file.aside));
      } else {
        kept.push_back(file.aside);
        has_save = has_save || is_save;
      }
    }
  }
  if (!kept.empty()) {
    const std::string headline = has_save ? "Your saved game could not be read, so a new game has begun."
                                          : "Some of your progress could not be read and has started over.";
    // The last name is split off to be joined by "and": a, b, c reads "a, b and c". With a single
    // file, kept is now empty, which selects the singular sentence.
    const std::string last = kept.back();
    kept.pop_back();
    // The headline goes in front of the folder lines already collected. It must be the first line
    // of the text, because NoticeLine draws everything after the first break smaller.
    lines.insert(lines.begin(), kept.empty() ? fmt::format("{}\nThe old file was kept as {}.", headline, last)
                                             : fmt::format("{}\nThe old files were kept as {} and {}.", headline,
                                                           fmt::join(kept, ", "), last));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

// Already true while the notice still waits for a screen, so another notice can't slip in ahead of
// it.
bool SetAsideNotice::IsSpeaking() { return Scene::Instance().Find<SetAsideNotice>() != nullptr; }

void SetAsideNotice::OnCreate() { node().KeepAcrossLoads(); }

void SetAsideNotice::OnStart() { StartRoutine(Speak()); }

Routine SetAsideNotice::Speak() {
  co_await Until(IsScreenInView);
  const std::string text = TextFor(DataFolder::Instance().set_aside());
  // Also empty when only analytics files were set aside.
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
