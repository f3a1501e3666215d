// The analytics events of the publisher's services kit. A back end only has to implement Send.
#pragma once

#include <optional>
#include <string_view>

#include "platform/services/resource_flow.h"

namespace brim {

class Json;

enum class PlacementKind { HighValue, Default, User };

class Analytics {
 public:
  static Analytics& Instance();
  virtual ~Analytics() = default;

  void GameplayStarted();
  void GameEnded();
  // `number` counts from 1.
  void LevelStarted(int number);
  void LevelCompleted();
  void LevelFailed(std::string_view reason, std::optional<float> completion);
  // `parameters` is an object.
  void CustomEvent(std::string_view name, const Json& parameters);
  // `amount` is the change that was asked for, `balance` what is held after it; `item_type` says what caused the change
  // and `item_id` what changed.
  void ResourceFlow(FlowDirection direction, std::string_view currency, int amount, int balance,
                    std::string_view item_type, std::string_view item_id, ResourceFlowReason reason);
  void RewardedAdSuggested(std::string_view placement, PlacementKind kind = PlacementKind::Default);
  void DesignEvent(std::string_view name, std::string_view dimension);
  void MenuOpened(std::string_view menu);
  void MenuClosed(std::string_view menu);
  void PurchaseSuggested(std::string_view popup, std::string_view product_id);

 private:
  virtual void Send(std::string_view event, const Json& parameters) = 0;
};

}  // namespace brim
