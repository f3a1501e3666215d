// What the overlay manager answers to every request.
#pragma once

#include <string_view>

namespace brim {

class OverlayUIScreenBase;

struct OverlayOperationResult {
  enum class ResultType {
    FailedNotOnAvailableUI = 0,
    IgnoredAlreadyOnQueue = 1,
    AddedOnQueue = 2,
    ShowOrHideStarted = 3,
    IgnoredNoOverlayToHide = 4,
    IgnoredNoOverlayOnQueue = 5,
    QueueCleared = 6,
    IgnoredNotOnQueue = 7,
    RemovedFromQueue = 8,
    Unknown = 20,
  };

  ResultType result = ResultType::Unknown;
  // The screen concerned, if any. After a show it is the new front, which need not be the one asked for.
  OverlayUIScreenBase* overlay_ui = nullptr;

  bool HasOverlayUI() const { return overlay_ui != nullptr; }
  void LogResult() const;
};

std::string_view ToString(OverlayOperationResult::ResultType result);

}  // namespace brim
