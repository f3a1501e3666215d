// The one kind of item: a coin that shows its worth.
#pragma once

#include <string_view>

#include "level/stacks/item_component.h"

namespace brim {

class Text;

class CoinComponent : public AItemComponent {
 public:
  CoinComponent();

  void Init(const AItemBlueprint& blueprint) override;
  MeshRenderer& GetRenderer() const override { return main_renderer_; }
  void FetchMaterial() override;
  void SetCovered(bool is_covered) override;

  void OverrideText(std::string_view new_text);
  // Back to its worth.
  void ResetText();

 private:
  MeshRenderer& main_renderer_;
  Text& value_text_;
  bool is_covered_ = false;
};

}  // namespace brim
