/*
 * Reads a flow from the JSON files of its folder, refuses entries that contradict each other, and
 * answers lookups over the result. LoadFlowBlueprint drives the readers, and its order matters:
 * CheckHighlights looks at levels and power-ups, so both are in the flow before it runs. Most
 * lookups go through FindBy and hand out pointers into the flow's own vectors, so those vectors
 * must not grow or be replaced while such a pointer is held. The duplicate checks at load time are
 * what make a first match the only match.
 */
#include "core/settings/flow_blueprint.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/levels/level_reader.h"
#include "core/settings/catalogue.h"
#include "platform/storage/assets.h"

namespace brim {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Each entry of `names` is the name of a level file, and the result keeps their order, which is
// the play order that GetLevelBlueprint indexes.
std::vector<LevelBlueprint> LoadLevels(const JsonReader& names, const GameSettings& settings) {
  std::vector<LevelBlueprint> levels;
  for (const JsonReader& entry : names.Items()) {
    const std::string name = entry.String();
    LevelBlueprint level = ReadLevelBlueprint(ReadAssetJson(fmt::format("levels/{}.json", name)), settings, name);
    // Checked before the push, so the level is compared with the earlier ones and not with itself.
    entry.Expect(!FindBy(levels, &LevelBlueprint::id, level.id), "a level whose Id no earlier one has");
    levels.push_back(std::move(level));
  }
  names.Expect(!levels.empty(), "at least one level");
  return levels;
}

PowerUpBlueprint ReadPowerUp(const JsonReader& json) {
  json.ExpectOnly(
      {"Name", "Description", "Icon", "Type", "ProductId", "RequiredLevel", "IsSingleUse", "ProductBundleBlueprint"});
  const JsonReader bundle = json["ProductBundleBlueprint"];
  bundle.ExpectOnly({"Amount", "Title", "Icon", "Price", "DiscountMultiplier"});
  // The icon and the product id are read ahead because the bundle uses them too: the icon when it
  // names none of its own, the id for its product.
  const std::string icon = json["Icon"].String();
  const int product_id = json["ProductId"].Int();
  return {
      .name = json["Name"].String(),
      .description = json["Description"].String(),
      .icon = Sprite(icon),
      .type = json["Type"].Enum<EPowerUp>(kPowerUpNames),
      .product_id = product_id,
      .required_level = json["RequiredLevel"].IntBetween(1, kMaxInt),
      .is_single_use = json["IsSingleUse"].Bool(false),
      .product_bundle_blueprint = {.amount = bundle["Amount"].IntBetween(1, kMaxInt),
                                   .title = bundle["Title"].String(),
                                   .icon = Sprite(bundle["Icon"].String(icon)),
                                   .product_blueprint = {product_id, bundle["Price"].IntBetween(0, kMaxInt)},
                                   .discount_multiplier = bundle["DiscountMultiplier"].Float(1)},
  };
}

// Type and required level are lookup keys, and FindBy stops at the first match, so a second entry
// with the same key could not be reached. With required levels 3, 5, 3 the third entry finds the
// first instead of itself and is refused.
std::vector<PowerUpBlueprint> ReadPowerUps(const JsonReader& list) {
  std::vector<PowerUpBlueprint> power_ups = list.List(ReadPowerUp);
  ExpectDistinct(list, power_ups, &PowerUpBlueprint::type, "Type");
  ExpectDistinct(list, power_ups, &PowerUpBlueprint::product_id, "ProductId");
  ExpectDistinct(list, power_ups, &PowerUpBlueprint::required_level, "RequiredLevel");
  return power_ups;
}

std::vector<FeatureBlueprint> ReadFeatures(const JsonReader& list) {
  std::vector<FeatureBlueprint> features;
  for (const JsonReader& json : list.Items()) {
    json.ExpectOnly(
        {"Icon", "SizeMultiplier", "PositionOffset", "LocalEulerAngles", "TargetExperience", "Title", "Description"});
    FeatureBlueprint feature{.icon = Sprite(json["Icon"].String())};
    json["SizeMultiplier"].Into(feature.size_multiplier);
    json["PositionOffset"].Into(feature.position_offset);
    json["LocalEulerAngles"].Into(feature.local_euler_angles);
    json["Title"].Into(feature.title);
    json["Description"].Into(feature.description);
    feature.target_experience = json["TargetExperience"].IntBetween(0, kMaxInt);
    // Strictly ascending order is what GetNextFeatureBlueprint and GetPreviousFeatureBlueprint
    // rest on. Levels 3, 7, 7 fail at the third entry, since 7 < 7 is false. The feature is pushed
    // only after this, so back() is still the one before.
    json["TargetExperience"].Expect(features.empty() || features.back().target_experience < feature.target_experience,
                                    "a later level than that of the feature before");
    features.push_back(std::move(feature));
  }
  return features;
}

}  // namespace

// The comparison uses the signed size, so a negative index is refused rather than turned into a
// huge unsigned one.
const LevelBlueprint* FlowBlueprint::GetLevelBlueprint(int index) const {
  return index >= 0 && index < std::ssize(level_blueprints) ? &level_blueprints[index] : nullptr;
}

const PowerUpBlueprint* FlowBlueprint::GetPowerUpBlueprint(EPowerUp type) const {
  return FindBy(power_up_blueprints, &PowerUpBlueprint::type, type);
}

const PowerUpBlueprint* FlowBlueprint::GetPowerUpBlueprint(int required_level) const {
  return FindBy(power_up_blueprints, &PowerUpBlueprint::required_level, required_level);
}

const TutorialBlueprint* FlowBlueprint::GetTutorialBlueprint(int target_level_id) const {
  return FindBy(tutorial_blueprints, &TutorialBlueprint::target_level_id, target_level_id);
}

std::vector<const AHighlightBlueprint*> FlowBlueprint::GetHighlightBlueprints(int target_level) const {
  std::vector<const AHighlightBlueprint*> highlights;
  for (const auto& highlight : highlight_blueprints) {
    // Highlights that are not tied to a level are left out, whatever their target level holds.
    if (highlight->is_depends_on_level && highlight->target_level == target_level)
      highlights.push_back(highlight.get());
  }
  // Must be stable to keep list order among equals: priorities 1, 5, 5 come out as second, third,
  // first.
  std::ranges::stable_sort(highlights, std::greater(), &AHighlightBlueprint::priority_order);
  return highlights;
}

const FeatureBlueprint* FlowBlueprint::GetFeatureBlueprint(int current_experience) const {
  return FindBy(feature_blueprints, &FeatureBlueprint::target_experience, current_experience);
}

const FeatureBlueprint* FlowBlueprint::GetNextFeatureBlueprint(int current_experience) const {
  // Serves as the field that FindBy compares with true, so the search ends at the first feature
  // ahead. The ascending order makes that the nearest one.
  const auto is_ahead = [&](const FeatureBlueprint& feature) { return feature.target_experience > current_experience; };
  return FindBy(feature_blueprints, is_ahead, true);
}

// With features at 3, 7 and 12, index 7 has 12 as its next and so answers 7, the feature of the
// level itself. Index 2 answers none because its next is the first feature, and index 12 answers
// none because nothing is ahead.
const FeatureBlueprint* FlowBlueprint::GetPreviousFeatureBlueprint(int current_experience) const {
  const FeatureBlueprint* next = GetNextFeatureBlueprint(current_experience);
  return next && next != feature_blueprints.data() ? next - 1 : nullptr;
}

namespace {

// A simple highlight has no steps that could let go of the queue, so it counts as holding it. So
// does an advanced one without steps.
bool HoldsTheQueueThroughout(const AHighlightBlueprint& highlight) {
  const auto* advance = dynamic_cast<const AdvanceHighlightBlueprint*>(&highlight);
  return !advance || std::ranges::all_of(advance->steps, &AdvanceHighlightStep::hold_in_game_panel_queue);
}

}  // namespace

// A highlight that the next one would cancel while the player is still meant to follow it, or one that waits for a
// power-up that the player cannot use there.
void CheckHighlights(const JsonReader& list, const FlowBlueprint& flow) {
  // Entry and blueprint are paired by position, so `list` must be the very array that the flow's
  // highlights were read from, in the same order.
  const std::vector<JsonReader> items = list.Items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    const AHighlightBlueprint& highlight = *flow.highlight_blueprints[index];
    const JsonReader& json = items[index];
    const auto* simple = dynamic_cast<const SimpleHighlightBlueprint*>(&highlight);
    json.Expect(highlight.type != EHighlight::RVThirdStackAnnounce || simple,
                "a third-stack announcement without Steps, since only a simple highlight can be one");
    if (!highlight.is_depends_on_level) continue;
    // Holds at least this highlight, which is tied to that same level, so back() below has an
    // element. The order is by priority, so the last one need not be the last in the file.
    const std::vector<const AHighlightBlueprint*> level = flow.GetHighlightBlueprints(highlight.target_level);
    json.Expect(HoldsTheQueueThroughout(highlight) || level.back() == &highlight,
                "a highlight that lets the level go on before its end to be the last of its level");
    // What follows concerns only a simple highlight of the default type that the player cannot
    // skip.
    if (!simple || simple->player_can_skip || simple->type != EHighlight::Default) continue;
    // Both numbers count from 1. With power-ups required at 4 and 9, a highlight for level 6
    // passes through the first, and one for level 3 finds none.
    const bool has_power_up = std::ranges::any_of(flow.power_up_blueprints, [&](const PowerUpBlueprint& power_up) {
      return power_up.required_level <= highlight.target_level;
    });
    // Turns the number into an index: level 5 is at 4. A target outside the flow has no level to
    // look at and counts as not being a bonus.
    const int index_in_flow = highlight.target_level - 1;
    const bool is_bonus = index_in_flow >= 0 && index_in_flow < std::ssize(flow.level_blueprints) &&
                          flow.level_blueprints[index_in_flow].type == ELevelType::Bonus;
    json.Expect(has_power_up && !is_bonus,
                "PlayerCanSkip on a highlight that waits for a power-up, unless its level has one and is not a bonus");
  }
}

FlowBlueprint LoadFlowBlueprint(std::string_view name, const GameSettings& settings) {
  const auto file = [&](std::string_view part) { return ReadAssetJson(fmt::format("flows/{}/{}.json", name, part)); };
  FlowBlueprint flow;
  flow.level_blueprints = LoadLevels(file("levels"), settings);
  flow.power_up_blueprints = ReadPowerUps(file("power_ups"));
  flow.feature_blueprints = ReadFeatures(file("features"));
  // The reader is kept beside the parsed list so that CheckHighlights can report a problem at the
  // entry that causes it.
  const JsonReader highlights = file("highlights");
  flow.highlight_blueprints = highlights.List(ReadHighlightBlueprint);
  CheckHighlights(highlights, flow);
  const JsonReader tutorials = file("tutorials");
  flow.tutorial_blueprints = tutorials.List(ReadTutorialBlueprint);
  ExpectDistinct(tutorials, flow.tutorial_blueprints, &TutorialBlueprint::target_level_id, "TargetLevelId");
  return flow;
}

}  // namespace brim
