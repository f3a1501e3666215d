// One piece of a stack. Its kind, worth and pool come from its blueprint; kind + 1 is the next, more valuable kind.
#pragma once

#include "core/pools/poolable.h"

namespace brim {

class MeshRenderer;
struct AItemBlueprint;

class AItemComponent : public Component, public IPoolableCallback {
 public:
  // The blueprint belongs to the game settings and outlives the item.
  virtual void Init(const AItemBlueprint& blueprint) { blueprint_ = &blueprint; }

  const AItemBlueprint& GetBlueprint() const { return *blueprint_; }
  int GetId() const;
  int GetValue() const;
  EPoolId GetPoolId() const;
  void SetLayer(Layer layer) { node().SetLayerRecursively(layer); }

  // Counts for the goals. Without `to_pool` it stays out, for its caller to Remove later.
  void Collect(bool to_pool);
  // Back to its pool, uncounted.
  void Remove();

  bool IsHidden() const { return is_hidden_; }
  void UpdateHiddenState(bool is_hidden);

  // Holds the item's own copy of its material, which effects may change until the next FetchMaterial.
  virtual MeshRenderer& GetRenderer() const = 0;
  // Puts on its kind's material, or the hidden one.
  virtual void FetchMaterial() = 0;
  // While another item rests on it, only its edge needs drawing.
  virtual void SetCovered(bool is_covered) = 0;

  void OnSpawn() override {}
  void OnRecycle() override;

 private:
  const AItemBlueprint* blueprint_ = nullptr;
  bool is_hidden_ = false;
};

}  // namespace brim
