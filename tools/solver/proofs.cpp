/*
 * Judges, stores and draws the measured win rates of levels. One table of styles, indexed by level
 * type, supplies the names, colours, win bands and median limits to everything else. A measured
 * level is written as a text row, read back into a collection keyed by level, and from there
 * turned into an SVG chart and a Markdown table. The writer and the reader share one row layout,
 * so a change to either needs the same change in the other.
 */
#include "tools/solver/proofs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace brim {
namespace {

struct TypeStyle {
  // Written into the rows and looked up again on reading, so it must be unique and hold no space.
  std::string_view name;
  std::string_view color;
  Band band;
  // The largest part of the move limit that the casual player's median won game may take: at 0.9
  // and 40 moves, a median of 37 is too long.
  float longest_median_share;
};

// In the order of ELevelType.
constexpr std::array<TypeStyle, 4> kTypes{{{"Default", "#2f9bff", {55, 90}, 0.9f},
                                           {"Hard", "#ff4d5e", {25, 55}, 0.9f},
                                           {"VeryHard", "#6a4be0", {10, 30}, 0.95f},
                                           {"Bonus", "#f0a800", {95, 100}, 0.9f}}};
// Up to this level the Bonus band, 95 to 100%, applies whatever the type; the colour and the
// median limit still follow the type.
constexpr int kLastOpeningLevel = 5;
// How far the other players may stray from the band, in points.
constexpr int kLeeway = 10;

const TypeStyle& StyleOf(ELevelType type) { return kTypes.at(static_cast<int>(type)); }

// The chart's scale, in its own units: a column a level after the margin for the percentages, and the hundred percent
// standing on the row for the level numbers.
constexpr int kChartHeight = 375;
constexpr int kPlotLeft = 50;
constexpr int kPlotRightMargin = 20;
// The band strokes in the chart are drawn 9 wide to match, so that neighbouring levels touch
// without overlapping.
constexpr int kLevelWidth = 9;
constexpr int kPlotBottom = 340;
constexpr int kPercentHeight = 3;
constexpr int kPercentsBetweenLines = 25;
constexpr int kLevelsBetweenNumbers = 10;

// Each player's dots have a shape of their own, and its curve a dash.
constexpr int kLegendLeft = 470;
constexpr int kLegendWidth = 150;
constexpr std::array<std::string_view, kPlayerCount> kDashes{"none", "2 3", "8 3"};
constexpr std::array<std::string_view, kPlayerCount> kLegends{"casual player", "hasty player", "planner"};

int PlotX(int level) { return kPlotLeft + level * kLevelWidth; }
// SVG counts y downwards, so a higher percentage gets a smaller y: 0% lies at 340 and 100% at 40.
int PlotY(int percent) { return kPlotBottom - percent * kPercentHeight; }

std::string Label(int x, int y, std::string_view text, std::string_view color = "#2b1d55") {
  return fmt::format("<text x='{}' y='{}' fill='{}' text-anchor='middle'>{}</text>\n", x, y, color, text);
}

std::string Mark(EPlayer player, int x, int y, std::string_view color) {
  switch (player) {
    case EPlayer::Casual:
      return fmt::format("<circle cx='{}' cy='{}' r='4' fill='{}'/>\n", x, y, color);
    case EPlayer::Hasty:
      // Filled with the chart's background colour, so the dot looks hollow.
      return fmt::format("<circle cx='{}' cy='{}' r='3.5' fill='#fff4dc' stroke='{}' stroke-width='1.5'/>\n", x, y,
                         color);
    case EPlayer::Planner:
      // The path starts at the diamond's top corner, 4 above the centre, which puts its middle on
      // the point.
      return fmt::format("<path d='M{} {}l4 4-4 4-4-4z' fill='{}'/>\n", x, y - 4, color);
  }
  return {};
}

}  // namespace

Band IntendedBand(int level, ELevelType type) {
  return StyleOf(level <= kLastOpeningLevel ? ELevelType::Bonus : type).band;
}

// The casual player must meet the band itself, the others a wider one. A type whose band starts at
// or above the top of Hard may not be widened below that top. Default, 55 to 90, thus becomes 55
// to 100 and not 45 to 100, while Hard, 25 to 55, becomes 15 to 65.
Band AllowedBand(int level, ELevelType type, EPlayer player) {
  const Band band = IntendedBand(level, type);
  if (player == EPlayer::Casual) return band;
  const int hard_top = StyleOf(ELevelType::Hard).band.high;
  const int low = std::max(0, band.low - kLeeway);
  return {band.low >= hard_top ? std::max(low, hard_top) : low, std::min(100, band.high + kLeeway)};
}

float LongestMedianShare(ELevelType type) { return StyleOf(type).longest_median_share; }

std::string_view FormatType(ELevelType type) { return StyleOf(type).name; }

std::string FormatProof(int level, const Proof& proof) {
  std::string row = fmt::format("{:3} {:8} {:2}", level, StyleOf(proof.type).name, proof.moves);
  for (const int percent : proof.win_percent) row += fmt::format(" {:3}%", percent);
  // The line stands last because it is empty when no win was found, and the reader can then simply
  // run out of words.
  return row + fmt::format(" {:2} {}", proof.median_throws, proof.line);
}

Proofs ReadProofs(const std::filesystem::path& file) {
  Proofs proofs;
  std::ifstream in(file);
  for (std::string row; std::getline(in, row);) {
    std::istringstream words(row);
    int level = 0;
    std::string type;
    Proof proof;
    words >> level >> type >> proof.moves;
    for (int& percent : proof.win_percent) {
      char percent_sign = 0;
      words >> percent >> percent_sign;
      // Fails the stream by hand, so that the one check below catches a missing sign as well as a
      // missing number.
      if (percent_sign != '%') words.setstate(std::ios::failbit);
    }
    const auto style = std::ranges::find(kTypes, type, &TypeStyle::name);
    // Checked before the median and the line are read, because a row without a winning line is
    // still valid. A blank row is refused.
    if (!words || style == kTypes.end()) throw std::runtime_error(fmt::format("{}: bad row: {}", file.string(), row));
    words >> proof.median_throws >> proof.line;
    // The position in the style table is the enum value, which holds only while both keep the same
    // order.
    proof.type = static_cast<ELevelType>(style - kTypes.begin());
    // A later row for the same level replaces the earlier one, so new measurements can be
    // appended.
    proofs[level] = proof;
  }
  return proofs;
}

std::string PlotDifficulty(const Proofs& proofs) {
  // The last key is the highest level, and it sets the width: level 100 gives 50 + 900 + 20 = 970.
  const int width = PlotX(proofs.empty() ? 0 : proofs.rbegin()->first) + kPlotRightMargin;
  std::string svg = fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' font-family='sans-serif' font-size='13'>\n"
      "<rect width='{0}' height='{1}' fill='#fff4dc'/>\n",
      width, kChartHeight);
  for (int percent = 0; percent <= 100; percent += kPercentsBetweenLines) {
    svg += fmt::format("<path d='M{} {}H{}' stroke='#e3d3b0'/>\n", PlotX(0), PlotY(percent), width - 10);
    svg += Label(25, PlotY(percent) + 4, fmt::format("{}%", percent));
  }
  for (int i = 0; i < std::ssize(kTypes); ++i) svg += Label(90 + 80 * i, 20, kTypes[i].name, kTypes[i].color);

  std::array<std::string, kPlayerCount> curves;
  // Gathered apart and appended at the very end, since SVG paints later shapes over earlier ones
  // and the dots must lie above the bands and curves.
  std::string dots;
  for (const auto& [level, proof] : proofs) {
    const Band band = IntendedBand(level, proof.type);
    const std::string_view color = StyleOf(proof.type).color;
    svg += fmt::format("<path d='M{} {}V{}' stroke='{}' stroke-width='9' opacity='.14'/>\n", PlotX(level),
                       PlotY(band.low), PlotY(band.high), color);
    if (level % kLevelsBetweenNumbers == 0) svg += Label(PlotX(level), PlotY(0) + 22, std::to_string(level));
    for (const EPlayer player : kPlayers) {
      const int index = static_cast<int>(player);
      const int y = PlotY(proof.win_percent[index]);
      // Levels come in ascending order, so the points join from left to right.
      curves[index] += fmt::format("{},{} ", PlotX(level), y);
      dots += Mark(player, PlotX(level), y, color);
    }
  }
  for (const EPlayer player : kPlayers) {
    const int index = static_cast<int>(player);
    const int x = kLegendLeft + kLegendWidth * index;
    svg += Mark(player, x, 16, "#2b1d55") +
           fmt::format("<text x='{}' y='20' fill='#2b1d55'>{}</text>\n", x + 9, kLegends[index]);
    svg += fmt::format("<polyline points='{}' fill='none' stroke='#2b1d55' stroke-dasharray='{}' opacity='.3'/>\n",
                       curves[index], kDashes[index]);
  }
  return svg + dots + "</svg>\n";
}

std::string TabulateDifficulty(const Proofs& proofs) {
  std::string table =
      "| Level | Type | Moves | Throws of the median won game | Casual | Hasty | Planner |\n"
      "|---|---|---|---|---|---|---|\n";
  for (const auto& [level, proof] : proofs) {
    // A move count of 0 stands for a level without a limit.
    table += fmt::format("| {} | {} | {} | {} |", level, StyleOf(proof.type).name,
                         proof.moves > 0 ? std::to_string(proof.moves) : "none", proof.median_throws);
    // The percentages follow the order of EPlayer, which the column titles above must match.
    for (const int percent : proof.win_percent) table += fmt::format(" {}% |", percent);
    table += '\n';
  }
  return table;
}

}  // namespace brim
