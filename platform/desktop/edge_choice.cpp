#include "platform/desktop/edge_choice.h"

#include <algorithm>

namespace brim {
namespace {

// What drawing with smooth edges costs over drawing rough, in software: measured on whole pictures, 1.4 times as much.
// Showing the picture costs the same either way.
constexpr double kSmoothCost = 1.5;

}  // namespace

void EdgeChoice::Took(Duration total, Duration drawing, bool smooth) {
  const bool slow = (smooth ? total : total + drawing * (kSmoothCost - 1)) > budget_;
  strain_ = std::clamp(strain_ + (slow ? 1 : -1), 0, kMostStrain);
  // A rough window is measured on, so that once its pictures would be quick enough smooth, a screen that goes on
  // moving in a corner, or that the machine has stopped loading, is smooth again.
  if (strain_ == kMostStrain) rough_ = true;
  if (strain_ == 0) rough_ = false;
}

void EdgeChoice::Reset() {
  strain_ = 0;
  rough_ = false;
}

}  // namespace brim
