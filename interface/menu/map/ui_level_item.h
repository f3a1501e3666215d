// The badges of the level map. They are pooled, one pool to a kind.
#pragma once

#include "core/levels/level_blueprint.h"
#include "core/pools/poolable.h"
#include "interface/menu/map/level_map_layout.h"

namespace brim {

// Must run before the first badge is spawned. Each id registered here has to be the one its class
// passes to its constructor, since that id later leads the badge back to its pool.
void RegisterLevelMapTemplates();

// Base of the pooled badges. The constructor builds the nodes once, and each use after that only
// refills them through Init.
class UIALevelItem : public Component, public IPoolableCallback {
 public:
  void Init(const LevelBlueprint& level, ELevelState state);

  EPoolId GetPoolId() const { return pool_id_; }

  void OnSpawn() override {}
  void OnRecycle() override;

 protected:
  explicit UIALevelItem(EPoolId pool_id);

  virtual void UpdateFields();
  Color TextColor() const;
  Node& root_parent() const { return parts_.root_parent; }

 private:
  // Fixed for the badge's lifetime; the panel reads it to return the badge to the pool it came
  // from.
  EPoolId pool_id_;
  LevelBadgeLayout parts_;
  ELevelState state_ = ELevelState::Locked;
  // Null until the first Init. UpdateFields dereferences it unchecked, so it must not be called
  // earlier.
  const LevelBlueprint* level_blueprint_ = nullptr;
};

class UIDefaultLevelItem final : public UIALevelItem {
 public:
  UIDefaultLevelItem() : UIALevelItem(EPoolId::DefaultLevelItem) {}
};

// A badge with its level's kind written across its foot.
class UIBanneredLevelItem : public UIALevelItem {
 protected:
  UIBanneredLevelItem(EPoolId pool_id, std::string_view banner, Tone tone);

 private:
  // Private, yet still reached from Init through the virtual call.
  void UpdateFields() override;

  // Lives under the root node, so it pulses and grows together with the badge.
  Text& banner_text_;
};

class UIHardLevelItem final : public UIBanneredLevelItem {
 public:
  UIHardLevelItem() : UIBanneredLevelItem(EPoolId::HardLevelItem, "HARD", Tone::Stop) {}
};

class UIVeryHardLevelItem final : public UIBanneredLevelItem {
 public:
  UIVeryHardLevelItem() : UIBanneredLevelItem(EPoolId::VeryHardLevelItem, "VERY HARD", Tone::Night) {}
};

class UIBonusLevelItem final : public UIBanneredLevelItem {
 public:
  UIBonusLevelItem() : UIBanneredLevelItem(EPoolId::BonusLevelItem, "BONUS", Tone::Gold) {}
};

}  // namespace brim
