/*
 * One endless routine waits until a notice is due and saving is failing, shows a line, takes it
 * away and waits again. Scene loads make the notice due through a flag, and the node is kept
 * across loads so that the routine outlives each scene.
 */
#include "interface/framework/widgets/save_trouble_notice.h"

#include <optional>

#include "interface/framework/widgets/notice_line.h"
#include "interface/framework/widgets/set_aside_notice.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/time/clock.h"

namespace brim {

std::string SaveTroubleNotice::Text() {
  return "Your progress can't be saved right now.\nThe game keeps trying. Is your device full?";
}

void SaveTroubleNotice::OnCreate() {
  node().KeepAcrossLoads();
  loads_ = Scene::Instance().loaded.Subscribe([this](const std::string&) { is_due_ = true; });
}

void SaveTroubleNotice::OnStart() { StartRoutine(Watch()); }

Routine SaveTroubleNotice::Watch() {
  const DataFolder& folder = DataFolder::Instance();
  const Clock& clock = Clock::Instance();
  for (;;) {
    // The notice of set-aside files speaks first: both cover the top bar.
    co_await Until([this, &folder] {
      return is_due_ && folder.IsFailingToWrite() && IsScreenInView() && !SetAsideNotice::IsSpeaking();
    });
    // Cleared before the line shows, so a scene loaded meanwhile sets it again and the notice
    // returns there.
    is_due_ = false;
    is_dismissed_ = false;
    NoticeLine line(node(), Text(), [this] { is_dismissed_ = true; });
    LogInfo("Told the player: {}", Text());
    line.Enter();
    const double end = clock.now(TimeBase::Real) + kShowSeconds;
    co_await Until([this, &clock, &folder, end] {
      // Recovery, a tap or the end of the eight seconds closes the line, whichever comes first.
      return is_dismissed_ || !folder.IsFailingToWrite() || clock.now(TimeBase::Real) >= end;
    });
    co_await line.Leave();
    // Only the line goes; the node must stay, as it runs this routine.
    line.root().Destroy();
    // Once saving works again, the next failure is news.
    if (!folder.IsFailingToWrite()) is_due_ = true;
  }
}

}  // namespace brim
