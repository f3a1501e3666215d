/*
 * Spoils a JSON text in one place. Truncation cuts the raw text; the other kinds parse it, pick
 * one value, replace it and write the document out again. Deep nesting is put in as text after
 * that, by way of a marker string, so the nested arrays are never built as a document. All choices
 * are drawn from the caller's Random.
 */
#include "tools/monkey/damage.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace brim {
namespace {

using Value = nlohmann::ordered_json;

constexpr std::string_view kNestingMark = "\x01nested\x01";

// Every value below the top, in document order.
void Collect(Value& value, std::vector<Value*>& values) {
  if (!value.is_structured()) return;
  for (Value& item : value) {
    values.push_back(&item);
    Collect(item, values);
  }
}

// The list must not be empty. The element is returned as a copy.
template <class List>
auto Pick(const List& list, Random& random) {
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

// The seven candidates all differ in type, so at most one is refused and the loop can end. The
// library tells integers from floats, so -1.5 may replace a whole number.
Value OtherType(const Value& value, Random& random) {
  const std::array<Value, 7> others{Value("text"),  Value(1),       Value(-1.5),    Value(true),
                                    Value(nullptr), Value::array(), Value::object()};
  for (;;) {
    Value other = Pick(others, random);
    if (other.type() != value.type()) return other;
  }
}

Value HugeNumber(Random& random) {
  // The largest 32-bit int and one more, the largest signed and unsigned 64-bit values, and a
  // double beyond them all.
  const std::array<Value, 5> huge{Value(2147483647), Value(2147483648LL), Value(9223372036854775807LL),
                                  Value(18446744073709551615ULL), Value(1e300)};
  return Pick(huge, random);
}

Value NegativeNumber(Random& random) {
  // The lowest values are written as a subtraction because their positive counterparts do not fit
  // the type.
  const std::array<Value, 5> negative{Value(-1), Value(-2147483647 - 1), Value(-2147483649LL),
                                      Value(-9223372036854775807LL - 1), Value(-1e300)};
  return Pick(negative, random);
}

std::string Nesting(Random& random) {
  const int depth = Pick(std::array{65, 1000, 100000}, random);
  return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

std::string_view NameOf(Damage damage) {
  switch (damage) {
    case Damage::Truncation:
      return "truncation";
    case Damage::WrongType:
      return "wrong type";
    case Damage::HugeNumber:
      return "huge number";
    case Damage::NegativeNumber:
      return "negative number";
    case Damage::DeepNesting:
      return "deep nesting";
  }
  return "?";
}

std::string Damaged(std::string_view text, Damage damage, Random& random) {
  // Works on the bytes without parsing, and may leave an empty text.
  if (damage == Damage::Truncation) return std::string(text.substr(0, random.Range(0, static_cast<int>(text.size()))));

  Value document = Value::parse(text);
  std::vector<Value*> values;
  // The pointers lead into `document`, so it must not change before the target is replaced.
  Collect(document, values);
  if (damage == Damage::HugeNumber || damage == Damage::NegativeNumber) {
    std::vector<Value*> numbers = values;
    std::erase_if(numbers, [](const Value* value) { return !value->is_number(); });
    if (!numbers.empty()) values = std::move(numbers);
  }
  // A document with nothing below the top, such as 5 or {}, is replaced as a whole.
  Value& target = values.empty() ? document : *Pick(values, random);
  switch (damage) {
    case Damage::WrongType:
      target = OtherType(target, random);
      break;
    case Damage::HugeNumber:
      target = HugeNumber(random);
      break;
    case Damage::NegativeNumber:
      target = NegativeNumber(random);
      break;
    // Only deep nesting gets here, as truncation has already returned.
    default:
      target = std::string(kNestingMark);
  }
  std::string damaged = document.dump();
  if (damage == Damage::DeepNesting) {
    // The marker is dumped too, because dump() adds quotes and escapes its control characters; the
    // raw marker would not be found.
    const std::string mark = Value(std::string(kNestingMark)).dump();
    damaged.replace(damaged.find(mark), mark.size(), Nesting(random));
  }
  return damaged;
}

}  // namespace brim
