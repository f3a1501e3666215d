/*
 * Turns the manager's answers into names and log lines.
 */
#include "interface/framework/overlay/overlay_operation_result.h"

#include "interface/framework/overlay/overlay_ui_screen_base.h"
#include "platform/base/log.h"

namespace brim {

// The name is read from the screen itself, so log the answer while that screen still exists. An
// answer without a screen leaves the name out.
void OverlayOperationResult::LogResult() const {
  if (HasOverlayUI()) {
    LogInfo("[UI Overlay] operation result: {0}, hasOverlayUI: {1}, name: {2}", ToString(result), true,
            overlay_ui->node().name());
  } else {
    LogInfo("[UI Overlay] operation result: {0}, hasOverlayUI: {1}", ToString(result), false);
  }
}

std::string_view ToString(OverlayOperationResult::ResultType result) {
  using enum OverlayOperationResult::ResultType;
  // Every enumerator is listed and there is no default. A number outside the enum falls through to
  // "Unknown", as Unknown itself does. The names are literals, so the returned view stays valid.
  switch (result) {
    case FailedNotOnAvailableUI:
      return "FailedNotOnAvailableUI";
    case IgnoredAlreadyOnQueue:
      return "IgnoredAlreadyOnQueue";
    case AddedOnQueue:
      return "AddedOnQueue";
    case ShowOrHideStarted:
      return "ShowOrHideStarted";
    case IgnoredNoOverlayToHide:
      return "IgnoredNoOverlayToHide";
    case IgnoredNoOverlayOnQueue:
      return "IgnoredNoOverlayOnQueue";
    case QueueCleared:
      return "QueueCleared";
    case IgnoredNotOnQueue:
      return "IgnoredNotOnQueue";
    case RemovedFromQueue:
      return "RemovedFromQueue";
    case Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace brim
