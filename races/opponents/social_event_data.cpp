/*
 * Turns the event and participant records into tagged JSON and back. Each record has one visitor
 * that pairs its keys with its fields, and Read and Write both run that visitor, so a field added
 * to it is handled in both directions. An event's participants go through the two list overloads
 * here, which use the participant's own Read and Write for the elements.
 */
#include "races/opponents/social_event_data.h"

#include <fmt/format.h>

#include "platform/storage/json_fields.h"

namespace brim {
namespace {

// The store tags the list with its type.
void ReadField(const JsonReader& json, std::vector<SocialEventPlayersData>& field) {
  field = json.List(&SocialEventPlayersData::Read);
}
Json WriteField(const std::vector<SocialEventPlayersData>& field) {
  // The tag covers the list as a whole; each element carries its own from
  // SocialEventPlayersData::Write.
  return Json::TaggedArray("List<SocialEventPlayersData>", Json::ArrayOf(field, &SocialEventPlayersData::Write));
}

// Record is deduced as const when writing and as mutable when reading, so one field list serves
// both. The keys are the stored names: renaming one cuts off the value in records saved before.
template <class Record, class Visit>
void VisitPlayer(Record& player, Visit visit) {
  visit("id", player.id);
  visit("Nickname", player.nickname);
  visit("Score", player.score);
  visit("BotDifficulty", player.bot_difficulty);
  visit("EndDate", player.end_date);
  visit("LastConnexion", player.last_connexion);
  visit("Order", player.order);
  visit("PointVariance", player.point_variance);
}

template <class Record, class Visit>
void VisitEvent(Record& event, Visit visit) {
  visit("Id", event.id);
  visit("EndDate", event.end_date);
  visit("LastUpdate", event.last_update);
  visit("Seed", event.seed);
  visit("StartDate", event.start_date);
  visit("LevelForBots", event.level_for_bots);
  visit("PlayersData", event.players_data);
  visit("BotsVersion", event.bots_version);
}

}  // namespace

// Doubled braces print as single ones. The dates and the order are left out.
std::string SocialEventPlayersData::ToString() const {
  return fmt::format("{{id: \"{}\", Nickname: \"{}\", Score: {}, BotDifficulty: {}, PointVariance: {}}}", id, nickname,
                     score, bot_difficulty, point_variance);
}

SocialEventPlayersData SocialEventPlayersData::Read(const JsonReader& json) {
  json.Expect(json.IsObject(), "a participant object");
  SocialEventPlayersData player;
  VisitPlayer(player, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return player;
}

Json SocialEventPlayersData::Write() const {
  Json object = Json::TaggedObject("SocialEventPlayersData");
  VisitPlayer(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

SocialEventData SocialEventData::Read(const JsonReader& json) {
  json.Expect(json.IsObject(), "an event object");
  SocialEventData event;
  VisitEvent(event, [&](std::string_view key, auto& field) { ReadField(json[key], field); });
  return event;
}

Json SocialEventData::Write() const {
  Json object = Json::TaggedObject("SocialEventData");
  VisitEvent(*this, [&](std::string_view key, const auto& field) { object.Set(key, WriteField(field)); });
  return object;
}

}  // namespace brim
