// Analytics that never leave the machine: one JSON line for each event, in a file of bounded size in the data folder.
// What a frame sends is appended as the frame commits, in one write, however many events it sends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/services/analytics.h"

namespace brim {

class LocalAnalytics final : public Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  // A full file takes this name, replacing the one before it.
  static constexpr std::string_view kPreviousFileName = "analytics.previous.jsonl";
  static constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;

  static LocalAnalytics& Instance();

  LocalAnalytics();

  // The event's name, and its parameters as a compact JSON object.
  Signal<std::string_view, const std::string&> sent;

 private:
  void Send(std::string_view event, const Json& parameters) override;
  // Appends the lines not yet written, in order, moving a full file aside just where each line would have.
  void Write();

  std::vector<std::string> unwritten_;
  bool has_warned_ = false;
  Subscription committing_;
};

}  // namespace brim
