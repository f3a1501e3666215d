/*
 * Sells the locked cell. OnInit takes the price from the level data, a click leads to TryUnlock,
 * and that either goes on to Buy or shakes the sign and refuses. Buy ends the locker at once,
 * without the sign's closing animation.
 */
#include "level/blockers/lockers/currency_locker_component.h"

#include "core/common/common_types.h"
#include "core/levels/level_cell_data.h"
#include "core/player/player_service.h"
#include "core/sound/feedback.h"
#include "level/board/cell_component.h"
#include "level/game/game_manager.h"
#include "platform/base/text.h"
#include "platform/draw/text.h"
#include "platform/ui/button.h"

namespace brim {
namespace {

constexpr float kRefusalPunch = 0.1f;

}  // namespace

CurrencyLockerComponent::CurrencyLockerComponent()
    : ALockerComponent(EPoolId::CurrencyLocker, ETileLook::Default), model_(BuildCurrencyLockerModel(node())) {
  Keep(model_.button.clicked.Subscribe([this] { TryUnlock(); }));
}

void CurrencyLockerComponent::OnInit(const LevelCellData& data) {
  cost_ = data.locked_cell_cost;
  model_.cost_text.SetText(FormatLargeNumber(cost_));
  ShowSign();
}

void CurrencyLockerComponent::TryUnlock() {
  // A click on a locker that is already going must not pay a second time.
  if (IsKilled() || !GameManager::Instance()->IsPlaying()) return;
  if (PlayerService::Instance()->CheckCurrency(cost_)) return Buy();
  // Ends the punch of an earlier click, so that two never scale the sign together.
  tween::Kill(*this, true);
  PunchSign(kRefusalPunch).SetId(*this);
  Refuse("LOW BALANCE");
}

void CurrencyLockerComponent::Buy() {
  PlayerService& player = *PlayerService::Instance();
  player.DecreaseCurrency(cost_, "unlock", "coins");
  player.Save();
  PlayFeedback(CommonTypes::SFX_PURCHASE_PRODUCT);
  cell().PlayPulseEffect();
  KillAtOnce();
}

}  // namespace brim
