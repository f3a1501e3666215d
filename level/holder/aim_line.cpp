/*
 * Paints the aim line as a rounded bar with white dots running along it toward the landing cell.
 */
#include "level/holder/aim_line.h"

#include "platform/draw/painter.h"
#include "platform/time/clock.h"

namespace brim {
namespace {

constexpr Color kLineGreen = Color::Hex(0x6df07c, 0.6f);
constexpr Color kLineRed = Color::Hex(0xff4d5e, 0.7f);
constexpr float kHalfWidth = 0.11f;
constexpr float kHalfCell = 0.5f;

constexpr float kDotRadius = 0.06f;
constexpr float kDotSpacing = 0.36f;
constexpr double kDotsPerSecond = 3;

}  // namespace

void AimLine::Paint(Painter& painter) const {
  const float length = reach_ - kHalfCell;
  // A reach of 0 gives a length of -0.5, so nothing is drawn without a target.
  if (length <= 0) return;
  painter.DrawBox({{-kHalfWidth, 0}, {kHalfWidth, length}}, is_valid_ ? kLineGreen : kLineRed, {.radius = kHalfWidth});

  const auto phase = static_cast<float>(std::fmod(Clock::Instance().now() * kDotsPerSecond, 1));
  const float end = length - kHalfWidth;
  for (int dot = 0;; ++dot) {
    // As the phase goes from 0 to 1, each dot moves one spacing and ends where the next began, so
    // the wrap does not show.
    const Vec2 center(0, (static_cast<float>(dot) + phase) * kDotSpacing);
    if (center.y >= end) break;
    const Color color = kWhite.WithAlpha(Clamp01((end - center.y) / kDotSpacing));
    painter.DrawBox({center - kDotRadius, center + kDotRadius}, color, {.radius = kDotRadius});
  }
}

}  // namespace brim
