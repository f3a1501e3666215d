#include "tools/solver/proofs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace brim {
namespace {

struct TypeStyle {
  std::string_view name;
  std::string_view color;
  Band band;
};

// In the order of ELevelType.
constexpr std::array<TypeStyle, 4> kTypes{{{"Default", "#2f9bff", {55, 90}},
                                           {"Hard", "#ff4d5e", {25, 55}},
                                           {"VeryHard", "#6a4be0", {10, 30}},
                                           {"Bonus", "#f0a800", {95, 100}}}};
constexpr int kLastOpeningLevel = 5;

const TypeStyle& StyleOf(ELevelType type) { return kTypes.at(static_cast<int>(type)); }

// The chart's scale, in its own units: a column a level after the margin for the percentages, and the hundred percent
// standing on the row for the level numbers.
constexpr int kChartHeight = 375;
constexpr int kPlotLeft = 50;
constexpr int kPlotRightMargin = 20;
constexpr int kLevelWidth = 9;
constexpr int kPlotBottom = 340;
constexpr int kPercentHeight = 3;
constexpr int kPercentsBetweenLines = 25;
constexpr int kLevelsBetweenNumbers = 10;

int PlotX(int level) { return kPlotLeft + level * kLevelWidth; }
int PlotY(int percent) { return kPlotBottom - percent * kPercentHeight; }

std::string Label(int x, int y, std::string_view text, std::string_view color = "#2b1d55") {
  return fmt::format("<text x='{}' y='{}' fill='{}' text-anchor='middle'>{}</text>\n", x, y, color, text);
}

}  // namespace

Band IntendedBand(int level, ELevelType type) {
  return StyleOf(level <= kLastOpeningLevel ? ELevelType::Bonus : type).band;
}

std::string FormatProof(int level, const Proof& proof) {
  return fmt::format("{:3} {:8} {:3}% {}", level, StyleOf(proof.type).name, proof.win_percent, proof.line);
}

Proofs ReadProofs(const std::filesystem::path& file) {
  Proofs proofs;
  std::ifstream in(file);
  for (std::string row; std::getline(in, row);) {
    std::istringstream words(row);
    int level = 0;
    std::string type;
    char percent_sign = 0;
    Proof proof;
    words >> level >> type >> proof.win_percent >> percent_sign;
    const auto style = std::ranges::find(kTypes, type, &TypeStyle::name);
    if (!words || style == kTypes.end()) throw std::runtime_error(fmt::format("{}: bad row: {}", file.string(), row));
    words >> proof.line;
    proof.type = static_cast<ELevelType>(style - kTypes.begin());
    proofs[level] = proof;
  }
  return proofs;
}

std::string PlotDifficulty(const Proofs& proofs) {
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

  std::string curve;
  std::string dots;
  for (const auto& [level, proof] : proofs) {
    const Band band = IntendedBand(level, proof.type);
    const std::string_view color = StyleOf(proof.type).color;
    svg += fmt::format("<path d='M{} {}V{}' stroke='{}' stroke-width='9' opacity='.14'/>\n", PlotX(level),
                       PlotY(band.low), PlotY(band.high), color);
    if (level % kLevelsBetweenNumbers == 0) svg += Label(PlotX(level), PlotY(0) + 22, std::to_string(level));
    curve += fmt::format("{},{} ", PlotX(level), PlotY(proof.win_percent));
    dots += fmt::format("<circle cx='{}' cy='{}' r='4' fill='{}'/>\n", PlotX(level), PlotY(proof.win_percent), color);
  }
  return fmt::format("{}<polyline points='{}' fill='none' stroke='#2b1d55' opacity='.35'/>\n{}</svg>\n", svg, curve,
                     dots);
}

}  // namespace brim
