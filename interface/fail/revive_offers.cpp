/*
 * Turns a remote JSON text into the list of revive offers; when TryReadJson yields no value, the
 * caller gets an empty list and so has nothing to offer.
 */
#include "interface/fail/revive_offers.h"

#include "platform/storage/json.h"

namespace brim {
namespace {

int ReadAmount(const JsonReader& json) {
  // An amount that is left out counts as 0 and passes the check; a negative one does not.
  const int amount = json.Int(0);
  json.Expect(amount >= 0, "0 or more");
  return amount;
}

ReviveParameter ReadOffer(const JsonReader& json) {
  return {ReadAmount(json["price"]), ReadAmount(json["moves"]), ReadAmount(json["linesCleared"]),
          json["powerups"].List([](const JsonReader& name) { return name.Enum<EPowerUp>(kPowerUpNames); })};
}

}  // namespace

ReviveParameterList ParseReviveParameters(std::string_view text, std::string setting) {
  const auto read = [](const JsonReader& json) { return json["reviveParameters"].Required().List(ReadOffer); };
  return TryReadJson(text, std::move(setting), read).value_or(ReviveParameterList{});
}

}  // namespace brim
