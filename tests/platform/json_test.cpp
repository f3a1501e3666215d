/*
 * Checks that Json writes exact text, that JsonReader reads it back as typed values, and that bad
 * input ends in a JsonError naming the place. The error tests go through ErrorOf, which parses,
 * runs one read and returns the message.
 */
#include "platform/storage/json.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Fruit { Apple, Pear, Plum = 100 };
// Names by position, which suits values counting up from 0; the pairs below name values with gaps,
// such as 100.
constexpr std::string_view kDenseNames[] = {"Apple", "Pear"};
constexpr EnumName kSparseNames[] = {{Fruit::Apple, "Apple"}, {Fruit::Plum, "Plum"}};

// Parsing is inside the try too, so malformed text and wrong types are caught alike. With no error
// it returns a text that no expected message matches.
std::string ErrorOf(std::string_view text, void (*read)(const JsonReader&)) {
  try {
    read(JsonReader::Parse(text, "file.json"));
  } catch (const JsonError& error) {
    return error.what();
  }
  return "no error";
}

TEST(Json, KeepsMemberOrderAndExactNumbers) {
  // A double cannot hold this number exactly, so a detour through one would change its digits.
  constexpr std::int64_t kPacked = std::numeric_limits<std::int64_t>::min() + 1;
  const std::string text = Json::TaggedObject("Record")
                               .Set("z", kPacked)
                               .Set("a", 0.1f)
                               .Set("none", Json())
                               .Set("list", Json::TaggedArray("List", Json::ArrayOf(std::vector{Fruit::Pear})))
                               .Dump();
  EXPECT_EQ(text, R"({"$type":"Record","z":-9223372036854775807,"a":0.1,"none":null,)"
                  R"("list":{"$type":"List","$values":[1]}})");

  const JsonReader json = JsonReader::Parse(text, "text");
  EXPECT_EQ(json["z"].Int64(), kPacked);
  EXPECT_THAT(json["list"].Ints(), ElementsAre(1));
  EXPECT_EQ(json.Members().front().first, "z");
  // Looking inside a null gives a reader with nothing in it, and the fallback 7 comes back instead
  // of an error.
  EXPECT_EQ(json["none"]["deeper"].Int(7), 7);
}

TEST(Json, ReadsEnumsVectorsAndColours) {
  const JsonReader json = JsonReader::Parse(R"({"a": "pear", "b": 100, "v": [1, 2.0], "c": "#ff000080"})", "text");
  // Names match whatever their case: "pear" finds Pear.
  EXPECT_EQ(json["a"].Enum<Fruit>(kDenseNames), Fruit::Pear);
  EXPECT_EQ(json["b"].Enum<Fruit>(kSparseNames), Fruit::Plum);
  EXPECT_EQ(json["v"].Vector2Int(), Vec2Int(1, 2));
  // The last two digits are the opacity: 80 in hexadecimal is 128 of 255.
  EXPECT_EQ(json["c"].Rgba(), Color::Hex(0xff0000, 128 / 255.0f));
}

TEST(Json, ErrorsNameTheFileTheFieldAndWhatWasExpected) {
  EXPECT_EQ(ErrorOf(R"({"cells": [{}, {"x": "a"}]})", [](auto& json) { json["cells"].Items()[1]["x"].Int(0); }),
            R"(file.json: cells[1].x: expected a whole number, found "a")");
  EXPECT_EQ(ErrorOf("{}", [](auto& json) { json["a"]["b"].String(); }),
            "file.json: a.b: expected a text, found nothing");
  EXPECT_THAT(ErrorOf("2", [](auto& json) { json.template Enum<Fruit>(kDenseNames); }),
              HasSubstr("one of Apple, Pear"));
  EXPECT_THAT(ErrorOf(R"({"Mvoes": 1})", [](auto& json) { json.ExpectOnly({"Moves"}); }), HasSubstr("Mvoes"));
  EXPECT_THAT(ErrorOf(R"("#12345g")", [](auto& json) { json.Rgba(); }), HasSubstr("a colour"));
}

TEST(Json, HostileTextOnlyEverThrowsItsOwnError) {
  // Nested deeply enough to exhaust the stack of a parser that recursed without a limit.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  for (const std::string& text : std::vector<std::string>{deep, "{\"n\":", "{\"n\": 1e999}", "{\"n\": 1e300}",
                                                          "{\"n\": 2147483648}", "{\"n\": 18446744073709551615}",
                                                          "{\"n\": 1.5}", "[1]", "\xff\xfe", std::string(9, '\0')}) {
    EXPECT_THAT(ErrorOf(text, [](auto& json) { json["n"].Int(0); }), testing::StartsWith("file.json: "));
  }
  // The byte 0xff is not valid UTF-8, so it is written as the replacement character, ef bf bd.
  EXPECT_EQ(Json("a\xff").Dump(), "\"a\xef\xbf\xbd\"");
}

}  // namespace
}  // namespace brim
