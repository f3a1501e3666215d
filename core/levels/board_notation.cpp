/*
 * Turns the rows of a board picture into cell coordinates and cell records. ReadBoardNotation
 * splits each row into words and each word into pieces, and a Piece reads one of them into one
 * record. Whatever cannot be read ends in the row's Fail, so the error points at the row and
 * quotes the piece.
 */
#include "core/levels/board_notation.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/text.h"
#include "platform/storage/json.h"

namespace brim {
namespace {

constexpr std::string_view kHole = "-";
// A cell with nothing on it, whereas a hole leaves no cell at all.
constexpr std::string_view kEmptyCell = ".";
constexpr char kHiddenMark = '?';

// One thing on a cell: a stack such as "?0x3,1x4", or a blocker such as "Safe:1:120".
class Piece {
 public:
  Piece(std::string_view text, const JsonReader& row) : text_(text), row_(row) {}

  LevelCellData Read(Vec2Int coordinate) const {
    LevelCellData cell{.coordinate = coordinate};
    cell.is_hidden = text_.starts_with(kHiddenMark);
    // A leading digit or the hidden mark means a stack, and anything else a blocker's name.
    if (cell.is_hidden || ParseInt(text_.substr(0, 1))) {
      ReadStack(text_.substr(cell.is_hidden ? 1 : 0), cell);
    } else {
      ReadBlocker(Split(text_, ':'), cell);
    }
    return cell;
  }

 private:
  using Words = std::vector<std::string_view>;

  [[noreturn]] void Fail(std::string_view expected) const { row_.Fail(fmt::format("{} in \"{}\"", expected, text_)); }

  int Number(std::string_view word) const {
    const std::optional<int> number = ParseInt(word);
    if (!number) Fail("a whole number");
    return *number;
  }

  template <class E>
  E Name(std::string_view word, std::span<const std::string_view> names) const {
    const auto name = std::ranges::find_if(names, [&](auto known) { return EqualsIgnoringCase(known, word); });
    if (name == names.end()) Fail(fmt::format("one of {}", fmt::join(names, ", ")));
    // The position in the table becomes the enum value, so names and enumerators must keep the
    // same order.
    return static_cast<E>(name - names.begin());
  }

  void ReadStack(std::string_view runs, LevelCellData& cell) const {
    for (const std::string_view run : Split(runs, ',')) {
      const Words parts = Split(run, 'x');
      if (parts.size() > 2) Fail("runs written KINDxCOUNT");
      // A run without a count is one coin: "2,1x4" gives one coin of kind 2 below four of kind 1.
      cell.level_item_data.push_back({Number(parts[0]), parts.size() == 2 ? Number(parts[1]) : 1});
    }
  }

  void ReadBlocker(const Words& words, LevelCellData& cell) const {
    // Word 0 is the blocker's name, so values start at 1. "Safe:1:120" reads size 1, then counter
    // 120.
    std::size_t next = 1;
    const auto required = [&] {
      if (next == words.size()) Fail("one more value after a colon");
      return words[next++];
    };
    // A value left out keeps the record's default: "Wood" has health 2, "Wood:1" has 1.
    const auto optional = [&](int& field) {
      if (next < words.size()) field = Number(required());
    };

    using enum EBlockerType;
    switch (cell.blocker_type = Name<EBlockerType>(words[0], kBlockerTypeNames)) {
      case Wood:
        optional(cell.wood_health);
        break;
      case Ice:
        optional(cell.ice_health);
        break;
      case Firework:
        optional(cell.firework_health);
        break;
      case Diamond:
        optional(cell.diamond_health);
        break;
      case CurrencyLocker:
        cell.locked_cell_cost = Number(required());
        break;
      case GoalLocker:
        cell.locked_cell_goal = Number(required());
        break;
      case Car:
        cell.car_direction = Name<ECarDirection>(required(), kCarDirectionNames);
        break;
      case Safe:
        cell.safe_size = Number(required());
        cell.safe_counter = Number(required());
        break;
      case Suitcase:
        // Without kinds it has no pieces.
        if (next == words.size()) break;
        for (const std::string_view kind : Split(required(), ',')) cell.suitcase_item_ids.push_back(Number(kind));
        break;
      default:
        break;
    }
    // Rejects values the blocker did not take, as in "Grass:1".
    if (next < words.size()) Fail("fewer values");
  }

  std::string_view text_;
  const JsonReader& row_;
};

}  // namespace

void ReadBoardNotation(const JsonReader& rows, LevelBlueprint& level) {
  std::vector<JsonReader> lowest_first = rows.Items();
  // The last text becomes y 0; of three rows, the first gets y 2.
  std::ranges::reverse(lowest_first);

  std::size_t columns = 0;
  for (int y = 0; const JsonReader& row : lowest_first) {
    // The words are views into this string, so it must outlive them.
    const std::string text = row.String();
    std::vector<std::string_view> words = Split(text, ' ');
    // Repeated spaces leave empty words, which must not count as cells.
    std::erase(words, "");
    if (y == 0) columns = words.size();
    if (words.size() != columns) row.Fail(fmt::format("{} cells, like the lowest row", columns));

    for (int x = 0; const std::string_view word : words) {
      // x moves on before the hole test, so in "- 0x3" the stack stands at x 1.
      const Vec2Int coordinate{x++, y};
      if (word == kHole) continue;
      level.cell_coordinates.push_back(coordinate);
      if (word == kEmptyCell) continue;
      // "Ice+0x3" makes two records with the same coordinate.
      for (const std::string_view piece : Split(word, '+')) {
        level.level_cell_data.push_back(Piece(piece, row).Read(coordinate));
      }
    }
    ++y;
  }
}

}  // namespace brim
