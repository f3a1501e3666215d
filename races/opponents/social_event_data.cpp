#include "races/opponents/social_event_data.h"

#include <fmt/format.h>

namespace brim {

std::string SocialEventPlayersData::ToString() const {
  return fmt::format("{{id: \"{}\", Nickname: \"{}\", Score: {}, BotDifficulty: {}, PointVariance: {}}}", id, nickname,
                     score, bot_difficulty, point_variance);
}

SocialEventPlayersData SocialEventPlayersData::Read(const JsonReader& json) {
  json.Expect(json.IsObject(), "a participant object");
  SocialEventPlayersData player;
  json["id"].Into(player.id);
  json["Nickname"].Into(player.nickname);
  json["Score"].Into(player.score);
  json["BotDifficulty"].Into(player.bot_difficulty);
  json["EndDate"].Into(player.end_date);
  json["LastConnexion"].Into(player.last_connexion);
  json["Order"].Into(player.order);
  json["PointVariance"].Into(player.point_variance);
  return player;
}

Json SocialEventPlayersData::Write() const {
  return Json::TaggedObject("SocialEventPlayersData")
      .Set("id", id)
      .Set("Nickname", nickname)
      .Set("Score", score)
      .Set("BotDifficulty", bot_difficulty)
      .Set("EndDate", end_date)
      .Set("LastConnexion", last_connexion)
      .Set("Order", order)
      .Set("PointVariance", point_variance);
}

SocialEventData SocialEventData::Read(const JsonReader& json) {
  json.Expect(json.IsObject(), "an event object");
  SocialEventData event;
  json["Id"].Into(event.id);
  json["EndDate"].Into(event.end_date);
  json["LastUpdate"].Into(event.last_update);
  json["Seed"].Into(event.seed);
  json["StartDate"].Into(event.start_date);
  json["LevelForBots"].Into(event.level_for_bots);
  event.players_data = json["PlayersData"].List(&SocialEventPlayersData::Read);
  json["BotsVersion"].Into(event.bots_version);
  return event;
}

Json SocialEventData::Write() const {
  return Json::TaggedObject("SocialEventData")
      .Set("Id", id)
      .Set("EndDate", end_date)
      .Set("LastUpdate", last_update)
      .Set("Seed", seed)
      .Set("StartDate", start_date)
      .Set("LevelForBots", level_for_bots)
      .Set("PlayersData", Json::TaggedArray("List<SocialEventPlayersData>",
                                            Json::ArrayOf(players_data, &SocialEventPlayersData::Write)))
      .Set("BotsVersion", bots_version);
}

}  // namespace brim
