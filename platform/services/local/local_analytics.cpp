#include "platform/services/local/local_analytics.h"

#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"

namespace brim {

Analytics& Analytics::Instance() { return LocalAnalytics::Instance(); }
LocalAnalytics& LocalAnalytics::Instance() { return Engine::Global<LocalAnalytics>(); }

void LocalAnalytics::Send(std::string_view event, const Json& parameters) {
  const std::string time = DateTime::UtcNow().ToRoundTripText();
  const std::string line =
      Json::Object().Set("time", time).Set("event", event).Set("parameters", parameters).Dump() + '\n';

  DataFolder& folder = DataFolder::Instance();
  const bool has_room =
      folder.SizeOf(kFileName) + line.size() <= kMaxFileBytes || folder.Rename(kFileName, kPreviousFileName);
  const bool written = has_room && folder.Append(kFileName, line);
  if (!written && !std::exchange(has_warned_, true)) LogWarning("Could not write {}; events are lost.", kFileName);

  if (!sent.IsEmpty()) sent(event, parameters.Dump());
}

}  // namespace brim
