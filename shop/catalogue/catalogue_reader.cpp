/*
 * Turns the shop's four JSON documents into one linked config. Colour sets and rewards are read
 * first, then the products are created, then they are linked to each other, and the sections and
 * shop lists that name them come last. References in the JSON are names; the lookup helpers turn
 * them into pointers to entries that the config itself holds, so whatever is referred to has to be
 * read before whatever refers to it. A name that is not found is reported through the JSON node
 * that held it.
 */
#include "shop/catalogue/catalogue_reader.h"

#include <algorithm>

#include "platform/storage/assets.h"
#include "shop/catalogue/offer_triggers.h"
#include "shop/rewards/reward_providers.h"

namespace brim {
namespace {

using OtherProductsBought = OtherProductsBoughtPurchaseLimitationsData;

// Chosen by the RewardProvider key; it decides both the type of the reward and the type of its
// provider.
enum class Provider { Coins, FullLives, InfiniteLives, Booster, RVTickets };
// Chosen by the Kind key of a purchaseLimitationsData; ReadLimitation builds a different class for
// each.
enum class LimitationKind { Plain, OtherProductsBought, TriggerOffer, GoldenPot, LuckyLives };

// Enum() gets only the type and this list, so a name's position picks the enumerator: "Booster" is
// at index 3, as Provider::Booster is. Insert or reorder in both places together.
constexpr std::string_view kProviderNames[] = {"Coins", "FullLives", "InfiniteLives", "Booster", "RVTickets"};
constexpr std::string_view kLimitationNames[] = {"Plain", "OtherProductsBought", "TriggerOffer", "GoldenPot",
                                                 "LuckyLives"};
constexpr std::string_view kBuyMethodNames[] = {"IAP", "RV", "FREE", "InGameCurrency"};
constexpr std::string_view kDiscountNames[] = {"None", "FixedPercent", "FixedOriginalPrice"};
constexpr std::string_view kRepeatNames[] = {"Unlimited", "OneTimePurchaseOnly", "OnePerDay", "OnePerTwelveHours"};
constexpr std::string_view kDateKindNames[] = {"Unspecified", "Utc", "Local"};
constexpr std::string_view kRequirementNames[] = {"All", "Any", "None"};
constexpr std::string_view kSectionTemplateNames[] = {"Grid", "List"};
constexpr std::string_view kProductTemplateNames[] = {"CoinPack", "Gift", "Bundle", "Chest"};
constexpr std::string_view kTextureTypeNames[] = {"Simple", "Sliced", "Tiled", "Filled"};

// Needed twice, in the list of keys that ReadLimitation accepts and where ReadRules reads the
// value, so the two cannot drift apart.
constexpr std::string_view kStartsByItself =
    "setTimeLimitedOfferStartTimeAsSoonAsProductBecomesAvailableIfNotDoneBefore";
// Upper bound, itself included, for a reward's amount and for a cost in coins.
constexpr int kMaxAmount = 1'000'000;

// Keeps an absent key apart from a written 0, which a plain int could not do.
std::optional<int> OptionalInt(const JsonReader& json) {
  return json.exists() ? std::optional(json.Int()) : std::nullopt;
}

// Finds an entry by the name that the JSON holds, and returns a reference to the entry itself,
// const if the map is. Fail must not return, since the line after it dereferences `found`.
template <class Map>
auto& Named(Map& map, const JsonReader& name, std::string_view what) {
  const auto found = map.find(name.String());
  if (found == map.end()) name.Fail(fmt::format("the name of {}", what));
  return found->second;
}

// A new key has to be added twice, to the list of accepted keys and to the reads below it.
ShopDisplayData ReadDisplayData(const JsonReader& json) {
  json.ExpectOnly({"BackgroundColor", "OutlineColor", "AccentColor", "ShadowColor", "MainTextColor",
                   "SecondaryTextColor", "TertiaryTextColor", "backgroundTexture", "backgroundTextureColor",
                   "backgroundTextureType", "backgroundTexturePixelPerUnitMultiplier"});
  ShopDisplayData data;
  json["BackgroundColor"].Into(data.background_color);
  json["OutlineColor"].Into(data.outline_color);
  json["AccentColor"].Into(data.accent_color);
  json["ShadowColor"].Into(data.shadow_color);
  json["MainTextColor"].Into(data.main_text_color);
  json["SecondaryTextColor"].Into(data.secondary_text_color);
  json["TertiaryTextColor"].Into(data.tertiary_text_color);
  data.background_texture = Sprite(json["backgroundTexture"].String(""));
  json["backgroundTextureColor"].Into(data.background_texture_color);
  data.background_texture_type = json["backgroundTextureType"].Enum(kTextureTypeNames, data.background_texture_type);
  json["backgroundTexturePixelPerUnitMultiplier"].Into(data.background_texture_pixel_per_unit_multiplier);
  return data;
}

// Only a booster reads anything from `json`, namely which power-up it gives. Coins leave the
// switch for the return at the end, and there is no default case, so a compiler that checks
// switches can point out an enumerator added later.
std::unique_ptr<RewardProviderData> ReadProvider(Provider provider, const JsonReader& json) {
  switch (provider) {
    case Provider::FullLives:
      return std::make_unique<RewardProviderFullLives>();
    case Provider::InfiniteLives:
      return std::make_unique<RewardProviderInfiniteLives>();
    case Provider::Booster:
      return std::make_unique<RewardProviderBooster>(json["PowerUp"].Enum<EPowerUp>(kPowerUpNames));
    case Provider::RVTickets:
      return std::make_unique<RewardProviderGlimtsRVTicketsData>();
    case Provider::Coins:
      break;
  }
  return std::make_unique<RewardProviderCoins>();
}

// Full lives have no amount, so the one passed in is dropped. With an amount of 5, FullLives gives
// a plain RewardDataFullLives, InfiniteLives passes the 5 to its own type, and Coins, Booster and
// RVTickets give a RewardDataFixedAmount of 5.
std::unique_ptr<RewardData> RewardOfKind(Provider provider, int amount) {
  if (provider == Provider::FullLives) return std::make_unique<RewardDataFullLives>();
  if (provider == Provider::InfiniteLives) return std::make_unique<RewardDataInfiniteLives>(amount);
  return std::make_unique<RewardDataFixedAmount>(amount);
}

// Builds a new object at each call. The same JSON entry is read once for the list of rewards and
// again for each product that gives the reward, so a product can change its own copy.
std::unique_ptr<RewardData> ReadReward(const JsonReader& json, int amount) {
  json.ExpectOnly({"RewardName", "Image", "RewardProvider", "PowerUp"});
  const auto provider = json["RewardProvider"].Enum<Provider>(kProviderNames);
  std::unique_ptr<RewardData> reward = RewardOfKind(provider, amount);
  reward->reward_name = json["RewardName"].String();
  reward->image = Sprite(json["Image"].String());
  reward->reward_provider = ReadProvider(provider, json);
  return reward;
}

// The keys are not checked here, because the same object also holds the kind, the trigger and the
// requirements; ReadLimitation checks them all at once. The two enums fall back to the values that
// a fresh PurchaseLimitationRules starts with.
PurchaseLimitationRules ReadRules(const JsonReader& json, std::string name) {
  PurchaseLimitationRules rules;
  rules.name = std::move(name);
  rules.repeat_purchase_strategy = json["repeatPurchaseStrategy"].Enum(kRepeatNames, rules.repeat_purchase_strategy);
  json["hasCooldownOnPurchase"].Into(rules.has_cooldown_on_purchase);
  json["cooldownDurationInSeconds"].Into(rules.cooldown_duration_in_seconds);
  json["isHiddenIfOnCooldown"].Into(rules.is_hidden_if_on_cooldown);
  json["isHiddenIfOneTimePurchaseAlreadyPurchased"].Into(rules.is_hidden_if_one_time_purchase_already_purchased);
  rules.daily_purchase_date_time_kind =
      json["dailyPurchaseDateTimeKind"].Enum(kDateKindNames, rules.daily_purchase_date_time_kind);
  json["isHiddenIfOnePerDayAlreadyPurchased"].Into(rules.is_hidden_if_one_per_day_already_purchased);
  json["isTimeLimitedOffer"].Into(rules.is_time_limited_offer);
  json["timeLimitedOfferDurationInSeconds"].Into(rules.time_limited_offer_duration_in_seconds);
  json[kStartsByItself].Into(
      rules.set_time_limited_offer_start_time_as_soon_as_product_becomes_available_if_not_done_before);
  json["isHiddenIfTimeLimitedOfferTimedOut"].Into(rules.is_hidden_if_time_limited_offer_timed_out);
  json["limitationFallbackInfoText"].Into(rules.limitation_fallback_info_text);
  return rules;
}

// Whether `inner` is in `outer`, however many bundles lie between.
bool IsContainedIn(const ProductData& inner, const ProductData& outer) {
  // Climbs from `inner` through the bundles it is in. A product counts as contained in itself,
  // which also stops a product from naming itself as its bundle. The recursion ends because
  // LinkProduct adds no link that would close a circle.
  return &inner == &outer || std::ranges::any_of(inner.contained_in_products, [&](const ProductData* bundle) {
    return IsContainedIn(*bundle, outer);
  });
}

// Good for one reading: the config is built up in config_ and moved out at the end. It keeps a
// reference to the files, which must outlive it.
class CatalogueReader {
 public:
  explicit CatalogueReader(const CatalogueFiles& files) : files_(files) {}

  // Callable only on an rvalue, since it leaves config_ moved from. The currency provider is made
  // first because ReadPrice hands its raw pointer to the products paid for with coins.
  VornPurchasesShopConfigBrimtower Read() && {
    config_.in_game_currency_provider = std::make_unique<InGameCurrencyProviderBrimtower>();
    for (const auto& [name, json] : files_.display.Members()) config_.display_data[name] = ReadDisplayData(json);
    // The list itself states no amounts, so its entries get 1; a product's rewards are read again
    // with the product's own amount.
    for (const auto& [name, json] : files_.rewards.Members()) config_.rewards[name] = ReadReward(json, 1);
    // Products refer to each other, so all exist before any is linked.
    const auto products = files_.products.Members();
    for (const auto& [name, json] : products) AddProduct(name, json);
    // Goes over the same members as the loop before, so products_[name] finds an entry and does
    // not insert a null one.
    for (const auto& [name, json] : products) LinkProduct(*products_[name], json);
    ReadShop(files_.shop);
    return std::move(config_);
  }

 private:
  // Null for an absent name, a failure for an unknown one. Callers that cannot do with null call
  // Required() on the name first.
  ProductData* Product(const JsonReader& name) const {
    return name.exists() ? Named(products_, name, "a product") : nullptr;
  }
  // An entry without a value fails through Required(), so the list holds no null pointers.
  std::vector<ProductData*> Products(const JsonReader& names) const {
    return names.List([this](const JsonReader& name) { return Product(name.Required()); });
  }
  // Null when no colour set is named; otherwise it points into config_.display_data, which must
  // therefore be filled already.
  const ShopDisplayData* Display(const JsonReader& name) const {
    return name.exists() ? &Named(config_.display_data, name, "a colour set") : nullptr;
  }
  // The result points at the entries of config_.sections, so all sections must be read before the
  // first list of them.
  ShopSections Sections(const JsonReader& names) {
    return names.List([this](const JsonReader& name) { return &Named(config_.sections, name, "a section"); });
  }

  // The first pass reads what a product can know without the others. The keys that name other
  // products, and the purchase limitation, are accepted here because the check covers the whole
  // object, but LinkProduct reads them.
  void AddProduct(const std::string& name, const JsonReader& json) {
    json.ExpectOnly({"productID",
                     "ProductName",
                     "productDescription",
                     "ProductImage",
                     "BuyMethod",
                     "discountType",
                     "discount",
                     "originalPrice",
                     "RewardAdTrackingLocation",
                     "inGameCurrencyId",
                     "inGameCurrencyCost",
                     "incrementalCostPerPurchase",
                     "CustomDisplayData",
                     "DisabledDisplayData",
                     "CustomProductPrefab",
                     "UseAlternativeSectionPrefab",
                     "alternativeProductData",
                     "hasConfirmationDialog",
                     "Rewards",
                     "DisabledProducts",
                     "containedInProducts",
                     "purchaseLimitationsData"});
    ProductDefinition product;
    product.name = name;
    product.product_id = json["productID"].String();
    // Products join the config one by one, so of two with the same identifier the later one fails.
    json["productID"].Expect(!product.product_id.empty() && !config_.GetProduct(product.product_id),
                             "an identifier that no other product has");
    // Without a ProductName, the product's key in the file serves as its name.
    product.product_name = json["ProductName"].String(name);
    json["productDescription"].Into(product.product_description);
    product.product_image = Sprite(json["ProductImage"].String(""));
    ReadPrice(json, product);

    product.custom_display_data = Display(json["CustomDisplayData"]);
    product.disabled_display_data = Display(json["DisabledDisplayData"]);
    if (const JsonReader tile = json["CustomProductPrefab"]; tile.exists()) {
      product.custom_product_prefab = tile.Enum<ProductTemplate>(kProductTemplateNames);
    }
    json["UseAlternativeSectionPrefab"].Into(product.use_alternative_section_prefab);
    json["hasConfirmationDialog"].Into(product.has_confirmation_dialog);
    for (const auto& [kind, amount] : json["Rewards"].Members()) product.rewards.push_back(Reward(kind, amount));

    // The config owns the product and products_ only points to it. The product has its own
    // allocation, so its address holds while the list grows.
    products_[name] = config_.all_products_data.emplace_back(std::make_unique<ProductData>(std::move(product))).get();
  }

  // Reads just the keys that belong to the product's way of paying. Keys of another way pass the
  // check in AddProduct but are not read, and their fields keep their initial values.
  void ReadPrice(const JsonReader& json, ProductDefinition& product) const {
    product.buy_method = json["BuyMethod"].Enum<BuyMethod>(kBuyMethodNames);
    switch (product.buy_method) {
      case BuyMethod::IAP:
        product.discount_type = json["discountType"].Enum(kDiscountNames, DiscountTypes::None);
        json["discount"].Into(product.discount);
        // A share of the price, not a percentage: 0.25 passes, while 1 and 25 fail.
        json["discount"].Expect(product.discount >= 0 && product.discount < 1, "a fraction below 1");
        json["originalPrice"].Into(product.original_price);
        break;
      case BuyMethod::RV:
        product.reward_ad_tracking_location = json["RewardAdTrackingLocation"].String();
        break;
      case BuyMethod::InGameCurrency:
        product.in_game_currency_id = json["inGameCurrencyId"].String();
        // A cost of 0 is allowed here, whereas a reward's amount starts at 1.
        product.in_game_currency_cost = json["inGameCurrencyCost"].IntBetween(0, kMaxAmount);
        json["incrementalCostPerPurchase"].Into(product.incremental_cost_per_purchase);
        // Shared by all products with this way of paying and owned by the config, so a product
        // must not be used after the config is gone.
        product.in_game_currency_provider = config_.in_game_currency_provider.get();
        break;
      case BuyMethod::FREE:
        // Only the presence of the limitation is checked here; its contents are read when the
        // product is linked.
        json.Expect(json["purchaseLimitationsData"].exists(), "a purchaseLimitationsData, since the product is free");
        break;
    }
  }

  // `json` is the amount, or an object with the amount and a picture of its own.
  std::unique_ptr<RewardData> Reward(const std::string& kind, const JsonReader& json) const {
    // config_.rewards was filled from the same file, so passing this check means that
    // files_.rewards[kind] exists.
    json.Expect(config_.rewards.contains(kind), "a reward that the list of rewards has");
    if (!json.IsObject()) return ReadReward(files_.rewards[kind], json.IntBetween(1, kMaxAmount));
    json.ExpectOnly({"fixedAmount", "Image"});
    // Calls itself with the bare amount and then swaps the picture. For {"fixedAmount": 3,
    // "Image": "x"} the inner call builds the usual reward with an amount of 3, and only its image
    // is replaced by "x".
    std::unique_ptr<RewardData> reward = Reward(kind, json["fixedAmount"]);
    reward->image = Sprite(json["Image"].String());
    return reward;
  }

  // The second pass, run when all products exist. It is const because it changes the product
  // passed in and not the reader.
  void LinkProduct(ProductData& product, const JsonReader& json) const {
    product.alternative_product_data = Product(json["alternativeProductData"]);
    for (const JsonReader& name : json["containedInProducts"].Items()) {
      ProductData& bundle = *Product(name.Required());
      // Must come before the push_back. If A already lies in bundle B and B now names A as its
      // bundle, the climb from A reaches B and the name is refused. Links are added one at a time,
      // so whichever link would close a circle is caught, in whatever order the products come.
      name.Expect(!IsContainedIn(bundle, product), "a bundle that is not itself contained in this product");
      product.contained_in_products.push_back(&bundle);
    }
    for (const JsonReader& name : json["DisabledProducts"].Items()) {
      ProductData& other = *product.disabled_products.emplace_back(Product(name.Required()));
      // Looks in the file and not at `other`, since that product may not be linked yet and would
      // then still lack its limitation.
      name.Expect(files_.products[other.name]["purchaseLimitationsData"].exists(),
                  "a product with a purchaseLimitationsData, which is what takes it off sale");
    }
    if (const JsonReader limitation = json["purchaseLimitationsData"]; limitation.exists()) {
      // The rules carry the product's key in the file, not its productID or its display name.
      product.SetPurchaseLimitations(ReadLimitation(limitation, product.name));
    }
  }

  // One list of keys serves all kinds, so a key that the chosen kind does not use is still
  // accepted.
  std::unique_ptr<PurchaseLimitationsData> ReadLimitation(const JsonReader& json, const std::string& name) const {
    json.ExpectOnly({"Kind", "repeatPurchaseStrategy", "hasCooldownOnPurchase", "cooldownDurationInSeconds",
                     "isHiddenIfOnCooldown", "isHiddenIfOneTimePurchaseAlreadyPurchased", "dailyPurchaseDateTimeKind",
                     "isHiddenIfOnePerDayAlreadyPurchased", "isTimeLimitedOffer", "timeLimitedOfferDurationInSeconds",
                     kStartsByItself, "isHiddenIfTimeLimitedOfferTimedOut", "limitationFallbackInfoText",
                     "requirements", "unlockedAtLevelReachedIndex", "minimumOccurrenceOfCoinUsageOnDay",
                     "maximumAmountOfLivesToBeAvailable", "previousPurchaseRequirementProduct"});
    const PurchaseLimitationRules rules = ReadRules(json, name);
    // The values are matched to OfferTrigger's members by position, and the first three have the
    // same type, so a swap would compile. The trigger is read for all kinds, so an unknown product
    // name in it fails even where the trigger is not used.
    const OfferTrigger trigger{
        OptionalInt(json["unlockedAtLevelReachedIndex"]), OptionalInt(json["minimumOccurrenceOfCoinUsageOnDay"]),
        OptionalInt(json["maximumAmountOfLivesToBeAvailable"]), Products(json["previousPurchaseRequirementProduct"])};
    // Without a Kind the limitation is plain: it leaves the switch and becomes the base class,
    // with the rules alone.
    switch (json["Kind"].Enum(kLimitationNames, LimitationKind::Plain)) {
      case LimitationKind::OtherProductsBought:
        return std::make_unique<OtherProductsBought>(rules, ReadRequirements(json["requirements"]));
      case LimitationKind::TriggerOffer:
        return std::make_unique<PurchaseLimitationsTriggerOfferBrimtower>(rules, trigger);
      case LimitationKind::GoldenPot:
        return std::make_unique<PurchaseLimitationsOfferGoldenPot>(rules, trigger);
      case LimitationKind::LuckyLives:
        return std::make_unique<PurchaseLimitationsOfferLuckyLives>(rules, trigger);
      case LimitationKind::Plain:
        break;
    }
    return std::make_unique<PurchaseLimitationsData>(rules);
  }

  // Each group pairs a list of products with how many of them must have been bought: all, any or
  // none.
  std::vector<OtherProductsBought::Group> ReadRequirements(const JsonReader& groups) const {
    return groups.List([this](const JsonReader& json) {
      json.ExpectOnly({"BoughtRequirement", "Products"});
      return OtherProductsBought::Group{
          json["BoughtRequirement"].Enum<OtherProductsBought::Strategies>(kRequirementNames),
          Products(json["Products"])};
    });
  }

  ShopSectionData ReadSection(const JsonReader& json) const {
    json.ExpectOnly({"SectionName", "ProductsOnSection", "HideVisuals", "SectionViewPrefab", "ProductOnSectionPrefab",
                     "ProductOnSectionAlternativePrefab", "SectionDisplayData"});
    ShopSectionData section;
    section.section_name = json["SectionName"].String();
    section.products_on_section = Products(json["ProductsOnSection"]);
    json["HideVisuals"].Into(section.hide_visuals);
    section.section_view_prefab = json["SectionViewPrefab"].Enum<SectionTemplate>(kSectionTemplateNames);
    section.product_on_section_prefab = json["ProductOnSectionPrefab"].Enum<ProductTemplate>(kProductTemplateNames);
    // Falls back to the section's ordinary tile, so that one has to be read first.
    section.product_on_section_alternative_prefab =
        json["ProductOnSectionAlternativePrefab"].Enum(kProductTemplateNames, section.product_on_section_prefab);
    // Unlike a product, a section must name its colour set, so this pointer is not null.
    section.section_display_data = Display(json["SectionDisplayData"].Required());
    return section;
  }

  // Reads the sections before the three lists that refer to them by name. A section in turn names
  // products, which is why this runs after the products are in place.
  void ReadShop(const JsonReader& json) {
    json.ExpectOnly({"Sections", "ShopSections", "InGameShopPayersProductList", "InGameShopNonPayersProductList",
                     "AllAdsRemovalProduct", "StarterPackProductData", "superSpinProduct", "GoldenPotProducts",
                     "LuckyLivesProducts", "AreDebugLogsActive", "IsAutoRetryInitializationEnable",
                     "VornPurchaseReInitializeSecondsDelayOnFailed"});
    for (const auto& [name, section] : json["Sections"].Members()) config_.sections[name] = ReadSection(section);
    config_.shop_sections = Sections(json["ShopSections"]);
    config_.in_game_shop_payers_product_list = Sections(json["InGameShopPayersProductList"]);
    config_.in_game_shop_non_payers_product_list = Sections(json["InGameShopNonPayersProductList"]);
    // This and the next two products may be left out, and their pointers are then null.
    config_.all_ads_removal_product = Product(json["AllAdsRemovalProduct"]);
    config_.starter_pack_product_data = Product(json["StarterPackProductData"]);
    config_.super_spin_product = Product(json["superSpinProduct"]);
    config_.golden_pot_products = Products(json["GoldenPotProducts"]);
    config_.lucky_lives_products = Products(json["LuckyLivesProducts"]);
    json["AreDebugLogsActive"].Into(config_.are_debug_logs_active);
    json["IsAutoRetryInitializationEnable"].Into(config_.is_auto_retry_initialization_enable);
    json["VornPurchaseReInitializeSecondsDelayOnFailed"].Into(
        config_.vorn_purchase_re_initialize_seconds_delay_on_failed);
  }

  const CatalogueFiles& files_;
  VornPurchasesShopConfigBrimtower config_;
  // Keyed by the products' names in the file, which is how the JSON refers to them, and not by
  // productID. The pointers do not own.
  std::map<std::string, ProductData*> products_;
};

}  // namespace

// The order must match the members of CatalogueFiles: shop, products, rewards, display. All four
// values come from the same function, so the compiler would not notice a swap.
CatalogueFiles CatalogueFiles::Load() {
  return {ReadAssetJson("shop/shop.json"), ReadAssetJson("shop/products.json"), ReadAssetJson("shop/rewards.json"),
          ReadAssetJson("shop/display.json")};
}

// The temporary reader is what allows the call to Read, and it is gone once the config has been
// moved out of it.
VornPurchasesShopConfigBrimtower ReadCatalogue(const CatalogueFiles& files) { return CatalogueReader(files).Read(); }

}  // namespace brim
