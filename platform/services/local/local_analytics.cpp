/*
 * Keeps analytics events as lines of JSON in a file. Send queues a line and writes at once, unless
 * the data folder is collecting; then the lines wait for its `committing` signal. Write moves a
 * full file aside and starts a new one.
 */
#include "platform/services/local/local_analytics.h"

#include <utility>

#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"

namespace brim {

Analytics& Analytics::Instance() { return LocalAnalytics::Instance(); }
LocalAnalytics& LocalAnalytics::Instance() { return Engine::Global<LocalAnalytics>(); }

LocalAnalytics::LocalAnalytics() : committing_(DataFolder::Instance().committing.Subscribe([this] { Write(); })) {}

void LocalAnalytics::Send(std::string_view event, const Json& parameters) {
  const std::string time = DateTime::UtcNow().ToRoundTripText();
  unwritten_.push_back(Json::Object().Set("time", time).Set("event", event).Set("parameters", parameters).Dump() +
                       '\n');
  if (!DataFolder::Instance().IsCollecting()) Write();

  // The parameters are only turned into text again if somebody listens.
  if (!sent.IsEmpty()) sent(event, parameters.Dump());
}

void LocalAnalytics::Write() {
  if (unwritten_.empty()) return;
  DataFolder& folder = DataFolder::Instance();
  std::uintmax_t size = folder.SizeOf(kFileName);
  std::string lines;
  bool is_whole = true;
  const auto append = [&] {
    if (lines.empty()) return;
    if (folder.Append(kFileName, lines)) {
      size += lines.size();
    } else {
      is_whole = false;
    }
    lines.clear();
  };
  for (const std::string& line : std::exchange(unwritten_, {})) {
    // With a limit of 100, 60 bytes on file, 30 gathered and a line of 20, the 30 are written
    // first and the line opens a new file.
    if (size + lines.size() + line.size() > kMaxFileBytes) {
      append();
      if (!folder.Rename(kFileName, kPreviousFileName)) {
        is_whole = false;
        // Dropping the line keeps the file within its limit; the next line tries the rename again.
        continue;
      }
      size = 0;
    }
    lines += line;
  }
  append();
  if (!is_whole && !std::exchange(has_warned_, true)) LogWarning("Could not write {}; events are lost.", kFileName);
}

}  // namespace brim
