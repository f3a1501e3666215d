/*
 * Checks the services that work from files in the data folder: the settings, the analytics and the
 * store's record of charges. The tests put files in place or let a service write them, restart the
 * engine so that they are read anew, and then ask the services. LocalStoreTest adds a small
 * catalogue and notes the store's events in heard_ in the order they come, so that a test can
 * compare a whole sequence. Its helpers run some frames after each request.
 */
#include <algorithm>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "platform/services/local/local_analytics.h"
#include "platform/services/service_settings.h"
#include "platform/services/store.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_system.h"
#include "platform/storage/json.h"
#include "tests/support/touch_test.h"

namespace brim {
namespace {

using testing::ElementsAre;

using LocalServicesTest = EngineTest;

TEST_F(LocalServicesTest, TheSettingsFileAppliesWholeOrNotAtAll) {
  DataFolder::Instance().Write("services.json", R"({"online": false, "remote": {"values": {"a": 2, "b": {"c": 1}}}})");
  Restart();
  EXPECT_FALSE(ServiceSettings::Instance().online);
  // Remote values are kept as text: the number 2 becomes "2" and an object its compact JSON.
  EXPECT_THAT(ServiceSettings::Instance().remote_values,
              ElementsAre(testing::Pair("a", "2"), testing::Pair("b", R"({"c":1})")));

  DataFolder::Instance().Write("services.json", R"({"online": false, "store": {"fails": true}})");
  Restart();
  // "online" was valid and stood before the bad field, yet it must not apply: the default stays.
  EXPECT_TRUE(ServiceSettings::Instance().online);
  EXPECT_EQ(log_.TakeErrors("services.json: store.fails"), 1);
}

// The file is the player's own to correct, so it stays where it is; but the log says why it was not read.
TEST_F(LocalServicesTest, ASettingsFileThatIsNoFileOfItsOwnIsNamedInTheLog) {
  const std::filesystem::path place = DataFolder::Instance().path() / "services.json";
  const TemporaryFolder elsewhere;
  const std::filesystem::path outside = elsewhere.path() / "services.json";
  // If this were read through a link it would turn online off, so finding online still true below
  // shows that it was ignored.
  std::ofstream(outside) << R"({"online": false})";
  const std::pair<std::string_view, std::function<void()>> cases[] = {
      {"a link", [&] { std::filesystem::create_symlink(outside, place); }},
      {"a hard link", [&] { std::filesystem::create_hard_link(outside, place); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(place.c_str(), 0644), 0); }},
      {"a folder", [&] { std::filesystem::create_directory(place); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    make();
    Restart();
    EXPECT_TRUE(ServiceSettings::Instance().online);
    EXPECT_EQ(log_.TakeErrors("services.json is not a file of its own. The file is ignored."), 1);
    // The name itself is looked at, so a link counts as present whether or not its target is.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(place)));
    // Takes away the link and not its target, or the folder, which is empty. The next case needs
    // the name free.
    std::filesystem::remove(place);
  }
}

TEST_F(LocalServicesTest, TheAnalyticsFileStaysBoundedWhetherEventsComeOneByOneOrAFrameAtOnce) {
  // A third of the limit for the name alone: with the rest of the line around it, two such lines
  // fit a file and three do not.
  const std::string long_name(LocalAnalytics::kMaxFileBytes / 3, 'x');
  for (const bool in_one_frame : {false, true}) {
    SCOPED_TRACE(in_one_frame ? "in one frame" : "one by one");
    DataFolder& folder = DataFolder::Instance();
    folder.Clear();
    // Holds the writes back until the frame ends, which Step brings about below.
    if (in_one_frame) folder.BeginCommit();
    // The eight long lines fall into pairs: 1-2, 3-4, 5-6 and 7-8. The short event joins the last
    // pair, which gives the 3 and 2 lines counted below.
    for (int i = 0; i < 8; ++i) Analytics::Instance().MenuOpened(long_name);
    Analytics::Instance().LevelStarted(4);
    if (in_one_frame) {
      EXPECT_FALSE(folder.Exists(LocalAnalytics::kFileName)) << "written before the frame's end";
      Step();
    }

    // Two of the long lines fit a file: the newest holds the last two and the short one, the one before it two more.
    const auto lines_of = [&](std::string_view name) { return std::ranges::count(folder.Read(name).value(), '\n'); };
    EXPECT_EQ(lines_of(LocalAnalytics::kFileName), 3);
    EXPECT_EQ(lines_of(LocalAnalytics::kPreviousFileName), 2);
    EXPECT_LE(folder.SizeOf(LocalAnalytics::kFileName), LocalAnalytics::kMaxFileBytes);
    EXPECT_LE(folder.SizeOf(LocalAnalytics::kPreviousFileName), LocalAnalytics::kMaxFileBytes);
    EXPECT_THAT(folder.Read(LocalAnalytics::kFileName).value(),
                testing::EndsWith("\"event\":\"level_started\",\"parameters\":{\"level\":4}}\n"));
  }
}

// The constructor must write the catalogue and name its folder in config_ before Reopen restarts
// the engine with them. The coins product states no kind and is treated as a consumable; pass can
// be owned once.
class LocalStoreTest : public TouchTest {
 protected:
  LocalStoreTest() {
    FileSystem().Write(assets_.path() / "store/products.json", R"({"products": [
        {"id": "coins", "title": "Coins", "price": 2}, {"id": "pass", "title": "Pass", "kind": "NonConsumable", "price": 5}]})");
    config_.assets_folder = assets_.path();
    Reopen();
  }

  // Restarts as a new run of the game would, keeping the data folder, and subscribes again to the
  // store's events. What was heard earlier stays in heard_ until Heard takes it.
  void Reopen() {
    Restart();
    Store& store = Store::Instance();
    store.initialization_failed.Add([this] { heard_.push_back("no start"); });
    store.purchase_initiated.Add([this](auto&) { heard_.push_back("initiated"); });
    store.purchase_succeeded.Add([this](auto& product, auto&) { heard_.push_back("bought " + product.id); });
    store.purchase_failed.Add([this](auto& error, auto&) { heard_.push_back(error.message); });
    store.purchase_finished.Add([this](auto&) { heard_.push_back("finished"); });
    store.purchases_restored.Add([this](auto& owned) {
      for (const StoreProduct& product : owned) heard_.push_back("restored " + product.id);
    });
  }

  void Start() { Store::Instance().Initialize(), Step(2); }
  // The id must be in the catalogue and the store started, since the product found is used without
  // a check. The short run gives the purchase dialog time to open.
  void Ask(std::string_view id) { Store::Instance().Purchase(*Store::Instance().FindProduct(id)), RunFor(0.3); }
  // Finds the button by name, so the dialog must be open.
  void Choose(std::string_view button) { Tap(*Scene::Instance().persistent_root().Find(button)), Step(); }
  // Empties the list as it returns it, so each check sees just the events since the one before.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  TemporaryFolder assets_;
  std::vector<std::string> heard_;
};

TEST_F(LocalStoreTest, StartsAfterTheFailuresItWasToldToHave) {
  // Set on the running settings after the fixture's restart. The first Start uses up the one
  // failure and the second succeeds, so "no start" is heard once.
  ServiceSettings::Instance().store_failed_starts = 1;
  Start();
  EXPECT_EQ(Store::Instance().products(), nullptr);
  Start();
  EXPECT_THAT(Heard(), ElementsAre("no start"));
  EXPECT_EQ(Store::Instance().FindProduct("coins")->price_text, "$2.00");
}

TEST_F(LocalStoreTest, APurchaseEndsOnceWhicheverWayItGoes) {
  Start();
  Ask("coins");
  Ask("pass");
  Choose("ConfirmPurchase");
  // The request for pass came while the dialog for coins was open. It is refused with a message
  // alone, with no "initiated" or "finished" of its own, and the purchase of coins goes on
  // undisturbed.
  EXPECT_THAT(Heard(), ElementsAre("initiated", "Another purchase is under way.", "bought coins", "finished"));

  Ask("coins");
  Choose("CancelPurchase");
  EXPECT_THAT(Heard(), ElementsAre("initiated", "The purchase was cancelled.", "finished"));

  ServiceSettings::Instance().store_fails_purchases = true;
  Ask("pass");
  Choose("ConfirmPurchase");
  EXPECT_THAT(Heard(), ElementsAre("initiated", "The payment did not go through.", "finished"));
  // A failed purchase must clear this mark as a completed one does.
  EXPECT_FALSE(Store::Instance().FindProduct("pass")->is_purchase_active);
}

TEST_F(LocalStoreTest, OnlyNonConsumablesAreRememberedAndRestored) {
  Start();
  for (const char* id : {"coins", "pass"}) Ask(id), Choose("ConfirmPurchase");
  // Drops the events of the two purchases, so the last check hears the new run alone.
  Heard();

  Reopen();
  Start();
  Store::Instance().RestorePurchases();
  Step();
  Ask("pass");
  // No button is tapped after asking for pass: an owned product is refused without a dialog. The
  // coins bought earlier are not restored.
  EXPECT_THAT(Heard(), ElementsAre("restored pass", "initiated", "The product is already owned.", "finished"));
}

// Consumables too: a game cut short between the charge and its goods finds the charge at its next start.
TEST_F(LocalStoreTest, EveryChargeStaysUnfinishedAcrossStartsUntilTheGameFinishesIt) {
  Start();
  for (const char* id : {"coins", "pass"}) Ask(id), Choose("ConfirmPurchase");
  const std::vector<StoreTransaction> charged = Store::Instance().UnfinishedTransactions();
  ASSERT_EQ(charged.size(), 2U);
  EXPECT_NE(charged[0].id, charged[1].id);
  EXPECT_EQ(charged[0].product_id, "coins");
  EXPECT_EQ(charged[1].product_id, "pass");

  Reopen();
  // Read before Start: the charges are known as soon as the game runs, without the store being
  // initialized.
  EXPECT_EQ(Store::Instance().UnfinishedTransactions(), charged);
  Store::Instance().FinishTransaction(charged[0].id);
  // An unknown id is reported in the log and leaves the other charges as they are.
  Store::Instance().FinishTransaction("unknown");
  EXPECT_EQ(log_.TakeErrors("No unfinished transaction \"unknown\""), 1);
  Reopen();
  EXPECT_THAT(Store::Instance().UnfinishedTransactions(), ElementsAre(charged[1]));

  // A later charge never takes the id of a finished one.
  Start();
  Ask("coins");
  Choose("ConfirmPurchase");
  const std::vector<StoreTransaction>& now = Store::Instance().UnfinishedTransactions();
  ASSERT_EQ(now.size(), 2U);
  // The finished charge is no longer in the record's list, so its id can be avoided only if the
  // count itself is remembered.
  EXPECT_NE(now[1].id, charged[0].id);
  EXPECT_NE(now[1].id, charged[1].id);
}

// The store's record is read back by the game as a stranger's.
TEST_F(LocalStoreTest, ADamagedRecordIsSetAsideAndStrangeTransactionsAreSkipped) {
  // Each row gives the text of the record, whether it must be set aside whole, and how many of its
  // transactions are skipped when it is not.
  const struct {
    const char* record;
    bool is_damaged;
    int skipped;
  } kCases[] = {
      {"{\"owned\": [", true, 0},
      {R"({"owned": "pass"})", true, 0},
      {R"({"unfinished": {"transaction": "1", "product": "coins"}})", true, 0},
      {R"({"last_transaction": -4})", true, 0},
      {R"({"unfinished": [{"transaction": "1", "product": "gone"}, {"transaction": "", "product": "coins"},
                          {"transaction": "2", "product": "coins"}, {"transaction": "2", "product": "pass"}],
           "last_transaction": 2})",
       false, 3},
      // The count at its largest goes on from 1.
      {R"({"unfinished": [{"transaction": "2", "product": "coins"}], "last_transaction": 9223372036854775807})", false,
       0},
  };
  // What both readable records leave. In the longer one, three entries go: a product not in the
  // catalogue, an empty id, and the second use of id 2. The first entry with id 2 stays.
  const std::vector<StoreTransaction> kKept = {{"2", "coins"}};
  for (const auto& [record, is_damaged, skipped] : kCases) {
    SCOPED_TRACE(record);
    // Also clears the file set aside by the case before, so the name ending in .damaged is free
    // again.
    DataFolder::Instance().Clear();
    ASSERT_TRUE(DataFolder::Instance().Write("store_purchases.json", record));
    Reopen();
    EXPECT_EQ(log_.TakeErrors("It was set aside as store_purchases.json.damaged"), is_damaged ? 1 : 0);
    EXPECT_EQ(log_.TakeErrors("[Vorn Purchase Store] Skipped"), skipped);
    const std::vector<StoreTransaction> kept = is_damaged ? std::vector<StoreTransaction>() : kKept;
    EXPECT_EQ(Store::Instance().UnfinishedTransactions(), kept);
    Start();
    // Pass can be bought in every case, even after the record whose "owned" is the bare text
    // "pass": a damaged record grants nothing.
    Ask("pass");
    Choose("ConfirmPurchase");
    EXPECT_THAT(Heard(), ElementsAre("initiated", "bought pass", "finished"));
    const std::vector<StoreTransaction>& now = Store::Instance().UnfinishedTransactions();
    ASSERT_EQ(now.size(), kept.size() + 1);
    // A count that ran past its largest value into the negatives would show a minus sign, which
    // this pattern refuses.
    EXPECT_THAT(now.back().id, testing::MatchesRegex("[1-9][0-9]*"));
    // The new id must differ from the one kept from the record.
    EXPECT_EQ(std::ranges::count(now, now.back().id, &StoreTransaction::id), 1);
  }
}

}  // namespace
}  // namespace brim
