/*
 * Shows an item as a coin whose material, mesh and number follow its state. Hidden changes the
 * material and disables the text component, while covered swaps the mesh and deactivates the
 * text's node, so the two states do not undo each other.
 */
#include "level/stacks/coin_component.h"

#include <string>

#include "core/settings/game_settings.h"
#include "core/settings/settings_service.h"
#include "level/stacks/coin_model.h"
#include "platform/draw/text.h"

namespace brim {
namespace {

const GameSettings& Settings() { return SettingsService::Instance()->GetGameSettings(); }

}  // namespace

CoinComponent::CoinComponent()
    : main_renderer_(node().Add<MeshRenderer>(CoinMesh(false))), value_text_(BuildCoinText(node())) {}

void CoinComponent::Init(const AItemBlueprint& blueprint) {
  // Comes first, because the two calls below read the item's id and worth.
  AItemComponent::Init(blueprint);
  ResetText();
  FetchMaterial();
}

void CoinComponent::FetchMaterial() {
  main_renderer_.SetMaterial(IsHidden() ? Settings().coin_hidden_material
                                        : Settings().GetItemBlueprint(GetId())->material);
  value_text_.SetEnabled(!IsHidden());
}

void CoinComponent::SetCovered(bool is_covered) {
  // exchange stores the new state and returns the old one, so an unchanged state costs no mesh
  // swap.
  if (std::exchange(is_covered_, is_covered) == is_covered) return;
  main_renderer_.SetMesh(CoinMesh(is_covered));
  value_text_.node().SetActive(!is_covered);
}

// Keeps the font size and outline that were chosen for the worth, whatever the new text's length.
void CoinComponent::OverrideText(std::string_view new_text) { value_text_.SetText(new_text); }

void CoinComponent::ResetText() {
  const std::string value = std::to_string(GetValue());
  StyleCoinText(value_text_.SetText(value), static_cast<int>(value.size()),
                Settings().GetItemBlueprint(GetId())->color);
}

}  // namespace brim
