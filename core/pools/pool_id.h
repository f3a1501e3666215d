// The identifiers of the pools.
#pragma once

#include <span>
#include <string_view>

namespace brim {

enum class EPoolId {
  // The board, its effects and the interface
  Currency = 0,
  Sound,
  WorldFloatingText,
  ScreenFloatingText,
  LevelRewardParticle,
  Cell,
  Stack,
  Coin,
  Gate,
  GoalParticle,
  CollectParticle,
  EarnedCoinFloatingText,
  ComboFloatingText,
  PowerUpItem,
  ShuffleParticle,
  Hammer,
  Magnet,
  Wood,
  WoodImpactParticle,
  Ice,
  IcePiece,
  IceImpactParticle,
  HiddenCoinRevealParticle,
  Safe,
  AdsLocker,
  CurrencyLocker,
  GoalLocker,
  GoalCounterItem,
  Cannon,
  SafeExplodeParticle,
  Grass,
  Suitcase,
  SuitcasePiece,
  SuitcasePieceExplodeParticle,
  ChainExplodeParticle,
  Mailbox,
  Firework,
  FireworkPiece,
  FireworkExplodeParticle,
  CellPulseParticle,
  Ingot,
  Car,
  CarExplodeParticle,
  Diamond,
  DiamondPiece,
  DiamondExplodeParticle,

  // The level map
  DefaultLevelItem = 100,
  HardLevelItem,
  VeryHardLevelItem,
  BonusLevelItem,

  // Further effects
  RainbowCoinPiece = 1000,
  DustFX,
  HeartParticle,
  RainbowFX,
  GenericRewardFX,
  CoinFalling,
};

struct PoolName {
  EPoolId id;
  std::string_view name;
};

// Every pool, in the order above.
std::span<const PoolName> PoolNames();
std::string_view ToString(EPoolId id);

}  // namespace brim
