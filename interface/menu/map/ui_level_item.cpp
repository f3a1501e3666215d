/*
 * Puts a level and its state on a pooled badge. Init stores both and then calls the virtual
 * UpdateFields, which writes the number and picks the look. A bannered badge runs the base version
 * first and then gives its banner the same colour. TextColor reads the stored state, so the state
 * has to be set before the fields are updated.
 */
#include "interface/menu/map/ui_level_item.h"

#include <fmt/format.h>

#include "core/levels/level_service.h"
#include "interface/framework/kit/kit.h"

namespace brim {
namespace {

constexpr Color kInProgressTextColor = kWhite;
constexpr Color kLockedTextColor = Color::Hex(0xe6f3ff);

}  // namespace

void RegisterLevelMapTemplates() {
  RegisterPoolTemplate<UIDefaultLevelItem>(EPoolId::DefaultLevelItem);
  RegisterPoolTemplate<UIHardLevelItem>(EPoolId::HardLevelItem);
  RegisterPoolTemplate<UIVeryHardLevelItem>(EPoolId::VeryHardLevelItem);
  RegisterPoolTemplate<UIBonusLevelItem>(EPoolId::BonusLevelItem);
}

UIALevelItem::UIALevelItem(EPoolId pool_id) : pool_id_(pool_id), parts_(BuildLevelBadge(node())) {}

// Keeps a pointer to the level, not a copy, so the blueprint must outlive the badge's use of it.
void UIALevelItem::Init(const LevelBlueprint& level, ELevelState state) {
  level_blueprint_ = &level;
  state_ = state;
  UpdateFields();
}

// Only the pulse is stopped here. The number, sprite and sizes stay as they were until the next
// Init overwrites them.
void UIALevelItem::OnRecycle() { parts_.punch_animation.SetEnabled(false); }

void UIALevelItem::UpdateFields() {
  const int number = LevelService::Instance()->GetLevelIndex(*level_blueprint_) + 1;
  parts_.level_text.SetText(fmt::format("{0}", number)).SetColor(TextColor());
  parts_.Show(state_ == ELevelState::InProgress);
}

Color UIALevelItem::TextColor() const {
  return state_ == ELevelState::InProgress ? kInProgressTextColor : kLockedTextColor;
}

UIBanneredLevelItem::UIBanneredLevelItem(EPoolId pool_id, std::string_view banner, Tone tone)
    : UIALevelItem(pool_id), banner_text_(kit::AddTag(root_parent(), banner, tone, {0, -76}).label) {}

void UIBanneredLevelItem::UpdateFields() {
  UIALevelItem::UpdateFields();
  banner_text_.SetColor(TextColor());
}

}  // namespace brim
