/*
 * Ties each pool id to its text name through one constant table, which PoolNames hands out whole
 * and ToString searches by id. Pools use these names for their holder, for the nodes they build
 * and in their error messages.
 */
#include "core/pools/pool_id.h"

#include <algorithm>

namespace brim {
namespace {

using enum EPoolId;

// Pairs each id with its name explicitly, because the ids have gaps and cannot serve as indexes:
// RainbowCoinPiece is 1000 but stands at index 50. A new id needs a row here as well, or its name
// comes out empty.
constexpr PoolName kPoolNames[] = {
    {Currency, "Currency"},
    {Sound, "Sound"},
    {WorldFloatingText, "WorldFloatingText"},
    {ScreenFloatingText, "ScreenFloatingText"},
    {LevelRewardParticle, "LevelRewardParticle"},
    {Cell, "Cell"},
    {Stack, "Stack"},
    {Coin, "Coin"},
    {Gate, "Gate"},
    {GoalParticle, "GoalParticle"},
    {CollectParticle, "CollectParticle"},
    {EarnedCoinFloatingText, "EarnedCoinFloatingText"},
    {ComboFloatingText, "ComboFloatingText"},
    {PowerUpItem, "PowerUpItem"},
    {ShuffleParticle, "ShuffleParticle"},
    {Hammer, "Hammer"},
    {Magnet, "Magnet"},
    {Wood, "Wood"},
    {WoodImpactParticle, "WoodImpactParticle"},
    {Ice, "Ice"},
    {IcePiece, "IcePiece"},
    {IceImpactParticle, "IceImpactParticle"},
    {HiddenCoinRevealParticle, "HiddenCoinRevealParticle"},
    {Safe, "Safe"},
    {AdsLocker, "AdsLocker"},
    {CurrencyLocker, "CurrencyLocker"},
    {GoalLocker, "GoalLocker"},
    {GoalCounterItem, "GoalCounterItem"},
    {Cannon, "Cannon"},
    {SafeExplodeParticle, "SafeExplodeParticle"},
    {Grass, "Grass"},
    {Suitcase, "Suitcase"},
    {SuitcasePiece, "SuitcasePiece"},
    {SuitcasePieceExplodeParticle, "SuitcasePieceExplodeParticle"},
    {ChainExplodeParticle, "ChainExplodeParticle"},
    {Mailbox, "Mailbox"},
    {Firework, "Firework"},
    {FireworkPiece, "FireworkPiece"},
    {FireworkExplodeParticle, "FireworkExplodeParticle"},
    {CellPulseParticle, "CellPulseParticle"},
    {Ingot, "Ingot"},
    {Car, "Car"},
    {CarExplodeParticle, "CarExplodeParticle"},
    {Diamond, "Diamond"},
    {DiamondPiece, "DiamondPiece"},
    {DiamondExplodeParticle, "DiamondExplodeParticle"},
    {DefaultLevelItem, "DefaultLevelItem"},
    {HardLevelItem, "HardLevelItem"},
    {VeryHardLevelItem, "VeryHardLevelItem"},
    {BonusLevelItem, "BonusLevelItem"},
    {RainbowCoinPiece, "RainbowCoinPiece"},
    {DustFX, "DustFX"},
    {HeartParticle, "HeartParticle"},
    {RainbowFX, "RainbowFX"},
    {GenericRewardFX, "GenericRewardFX"},
    {CoinFalling, "CoinFalling"},
};

}  // namespace

// The table is constant and lives for the whole run, so the span and the names in it stay valid.
std::span<const PoolName> PoolNames() { return kPoolNames; }

std::string_view ToString(EPoolId id) {
  // Compares ids, not positions. A number between the groups, such as 50, matches no row and
  // yields an empty name instead of an error.
  const auto* entry = std::ranges::find(kPoolNames, id, &PoolName::id);
  return entry == std::end(kPoolNames) ? std::string_view() : entry->name;
}

}  // namespace brim
