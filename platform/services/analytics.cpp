/*
 * Turns each typed call into an event name and a JSON object of parameters, and hands both to the
 * virtual Send. Nothing is stored or checked here, so the order of calls is up to the caller. Enum
 * values are written as text through the tables below, which keeps the event's wording independent
 * of the numbers.
 */
#include "platform/services/analytics.h"

#include "platform/storage/json.h"

namespace brim {
namespace {

// The tables are indexed by enum value and have to keep the order of their enums; a new enumerator
// needs its text at the same place, or the lookup reads a wrong entry or runs past the end.
constexpr std::string_view kDirections[] = {"Source", "Sink"};
constexpr std::string_view kReasons[] = {"RewardedVideoAd", "InterstitialAd", "InAppPurchase",
                                         "Progression",     "Obsolete",       "Other"};
// PlacementKind::Default is 1 and so picks the second text.
constexpr std::string_view kPlacementKinds[] = {"HighValue", "Default", "User"};

}  // namespace

void Analytics::GameplayStarted() { Send("gameplay_started", Json::Object()); }
void Analytics::GameEnded() { Send("game_ended", Json::Object()); }
void Analytics::LevelStarted(int number) { Send("level_started", Json::Object().Set("level", number)); }
void Analytics::LevelCompleted() { Send("level_completed", Json::Object()); }

void Analytics::LevelFailed(std::string_view reason, std::optional<float> completion) {
  Json parameters = Json::Object().Set("reason", reason);
  // Tests whether a value is present, not whether it is zero: a completion of 0 is sent, and an
  // absent one leaves the key out.
  if (completion) parameters.Set("completion", *completion);
  Send("level_failed", parameters);
}

// The name is passed on as it is, so one equal to a name used above cannot be told apart by Send.
void Analytics::CustomEvent(std::string_view name, const Json& parameters) { Send(name, parameters); }

void Analytics::ResourceFlow(FlowDirection direction, std::string_view currency, int amount, int balance,
                             std::string_view item_type, std::string_view item_id, ResourceFlowReason reason) {
  Send("resource_flow", Json::Object()
                            .Set("direction", kDirections[static_cast<int>(direction)])
                            .Set("currency", currency)
                            .Set("amount", amount)
                            .Set("balance", balance)
                            .Set("item_type", item_type)
                            .Set("item_id", item_id)
                            .Set("reason", kReasons[static_cast<int>(reason)]));
}

void Analytics::RewardedAdSuggested(std::string_view placement, PlacementKind kind) {
  Send("rewarded_ad_suggested",
       Json::Object().Set("placement", placement).Set("kind", kPlacementKinds[static_cast<int>(kind)]));
}

void Analytics::DesignEvent(std::string_view name, std::string_view dimension) {
  Send("design", Json::Object().Set("name", name).Set("dimension", dimension));
}

void Analytics::MenuOpened(std::string_view menu) { Send("menu_opened", Json::Object().Set("menu", menu)); }
void Analytics::MenuClosed(std::string_view menu) { Send("menu_closed", Json::Object().Set("menu", menu)); }

void Analytics::PurchaseSuggested(std::string_view popup, std::string_view product_id) {
  Send("purchase_suggested", Json::Object().Set("popup", popup).Set("product_id", product_id));
}

}  // namespace brim
