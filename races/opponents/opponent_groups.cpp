/*
 * Supplies names and descriptions for groups from two texts built into the program. Each text is
 * cut into a list of views on first use; the random getters draw an entry through Pick, and
 * GroupName looks one up by index. Callers get their own strings, so the views stay inside this
 * file.
 */
#include "races/opponents/opponent_groups.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/base/random.h"
#include "platform/base/text.h"

namespace brim {
namespace {

// 375 names, one of them twice.
constexpr std::string_view kGroupNames =
    "Golden Keepers,Nifty Badgers,Sly Jar,Copper Savers,Fab Club,Shy Owls,Hot Club,Zen Crew,Swift Towers,"
    "Cozy Lot,Noble Crew,stackattack,Bright Nickels,Tin Hive,Lazy Mergers,Red Tens,Cool Piles,Golden Geese,"
    "Cosmic Team,Thrifty Owls,Tiny Pile,Tea and Tens,Humble Treasury,Slow and Steady,Top Pack,Zesty Foxes,"
    "Sly Lot,Keen Lot,The Treasure Hunters,Family Game Night,Old Pros,Iron Squad,Loud Den,Lazy Ravens,"
    "Change Makers,Bold Mob,Cozy Minters,Zen Collectors,Midnight Pot,Tiny Lot,tenz,The Abacus,Zen Hive,"
    "Royal Society,Red Jar,Hot Squad,The Coin Jar,Blue Hoard,Coin Counters,Heads or Tails,Jade Mob,Ruby Pot,"
    "Lantern Lane,Weekend Warriors,Penny Pinchers,Nifty Band,Merge Masters,Cosmic Collectors,Red Pile,"
    "Loose Change,Loud Mob,Hot Jar,Crafty Pennies,Top Bees,Tin Bees,Tall Towers,Cozy Pile,Merry Jugglers,"
    "Happy Mergers,Cozy Pot,Tiny Mob,Oopsie Daisy,Sly Pot,The Stack Exchange,Zen Lot,Mint Owls,Loud Nest,"
    "Little Keepers,Perfect Tens,Tin Pot,Sunny Stackers,Casual Coins,Silver Savers,Sly Mob,Ace Team,Jade League,"
    "Gold Jar,Thrifty Mob,Royal Collectors,Top Jar,Plucky Pack,Silver Lot,Ten Out of Ten,Hot League,"
    "Sturdy Keepers,Office Legends,Token Takers,Merge Right,Brimful,Fab Pack,Midnight Circle,Copper Lot,"
    "Steady Hands,Brass Monkeys,Ace Jar,Top Den,Cool Mob,The Coin Cave,Tightrope Club,Odd Team,Rolling Guild,"
    "Velvet Society,Ace Lot,Mint Julep,Royal Stackers,coinflip crew,Wild Lot,Fourth Lane,Tens and Tenners,"
    "Quick Flicks,Magpie Nest,Copper Team,Brass Stackers,Noble Lanes,Jolly Piles,Shy Den,Zen Den,Merry Mob,"
    "Butterfingers,Red Crew,Odd Lot,Tap Tap Tap,Zesty Bunch,Top of the Pile,Tiny Friends,Stack to Ten,"
    "Noble Coins,Top Owls,Mighty Flippers,Nickel and Dime,Tin Hoard,Mint Pot,Ace Band,Velvet Jugglers,Gold Den,"
    "Zen Jar,Top Mob,Top Tens,Jade Jar,Hot Den,Gleaming Lot,Odd Crew,Penny Wise,High Stacks,Fab Owls,Honest Hive,"
    "Top Club,Ace Stash,Clever Nickels,Pile Drivers,Spare Change Gang,Small Change,Ace Den,Gold Lot,Rusty Otters,"
    "Top Nest,One More Try,Red Gang,Hot Piles,Fab Tens,Balance Beam,Wild Towers,Busy Owls,Gold Rush,Plucky Tens,"
    "Zen Band,Cash Cats,Top Crew,Mint League,Fab Jar,Iron Den,Red Den,Loud Jar,Cliffhangers,Sunny Circle,Red Pot,"
    "Mint Mob,Tin Owls,Zen Gang,Ace Bees,Mint Lot,Busy Den,Neat Magpies,Tin Den,Odd Owls,Sly Hoard,Mint Otters,"
    "Clever Jar,Level 50 Club,Keen Den,Zen League,Ace Piles,Shy Nest,Zesty Rollers,Ace Mob,Coffee Break Club,"
    "Cosmic Lanes,Plucky Pals,Fab Bees,Sly Den,Polished Treasury,Lucky Pennies,The Big Pile,Jade Den,Blue Pals,"
    "Happy Hoarders,Copper Kettle,Red Pennies,Zen Bees,Tin Tens,Odd Pile,Fab Pot,Jade Lot,Silver Owls,Odd Pot,"
    "No Coin Left Behind,Lucky Pennies,Cool Magpies,Shy Mob,Gold Savers,Hot Mob,Fast Fingers,Tin Lot,Crafty Owls,"
    "Just One More Level,Odd Jar,Shy Collectors,Blue Coins,Keen Pot,Midnight Band,Quiet Coins,Shy Pals,"
    "Commuter Coins,Coin Toss Crew,Lunchtime Lanes,Little Pile,Shy Pot,Shiny Things,Ace Tens,The Veterans,"
    "Swift Coins,Lane Changers,Ten Tokens,Chip Stackers,Keen Bees,Tin Jar,Red Minters,Neat Jar,Mint Guild,"
    "Tin Club,Bus Stop Players,Happy Squad,Cool Minters,Odd Den,Mighty Magpies,Gold Minters,Shy Pack,Red Mob,"
    "Noble Den,Hot Lot,Gleaming Rollers,Ace Pot,Tiny Hoard,Piggy Bankers,Shy Team,Odd Stackers,Newcomers Welcome,"
    "Night Owl Stackers,Sunday Stackers,lanelords,Top Lot,Top Gang,Wild Pot,The Mint Condition,Jolly Mob,Zen Mob,"
    "Ruby Nest,Fab Lot,Midnight Nest,Lazy Jugglers,Red Hive,Pocket Money,Hot Nickels,Red Owls,All In,Tin Mob,"
    "Golden Bunch,Thrifty Foxes,Sturdy Badgers,Fab Crew,Shy Lot,Hot Pals,Topple Proof,Lucky Piles,Nifty Foxes,"
    "Rookie Stackers,Zesty Flippers,Top Pot,Thrifty Squad,Bold Den,Double or Nothing,Easy Does It,Top Hive,"
    "Jade Pack,Crafty Badgers,Early Nickels,Sly Pals,Hot Nest,Grandma's Stackers,Happy Tossers,Sleepy Mob,"
    "Polished Nest,Cosmic Coins,Odd Bees,Gold Diggers Guild,Red Collectors,Red Lot,Wild Jar,Sly Team,"
    "Thumb Warriors,Shy Jar,Mint Team,Odd and Even,Northern Lot,Rainy Day Fund,Sly Crew,Plucky Mob,Team 10,"
    "Cozy Towers,Hot Foxes,Fab Hive,Hot Pot,Silver Spoons,Book Club Coins,Merry Den,Odd Mob,Sly Friends,"
    "Early Birds,Quiet Owls,mergemania,Mighty Team,The Late Shift,Club 100,Gleaming Piles,Fab Mob,Cool Den,"
    "Left Lane Only,Pairs and Piles,Zen Nest,Bright Circle,Shy Tens,Sturdy Vault,The Cousins,Silver Linings,"
    "Zen Pot,Shy Otters,Ace Gang,Lazy Jar,Red Towers,Fab Den,Dragon Hoard,Dime a Dozen,The 7 Coins,"
    "Chill Stackers,Zen Merge";
// Two mottos, both left blank for the groups to write their own.
constexpr std::string_view kGroupDescriptions = "|";

// Split once, on first use; the pieces look into the texts above.
const std::vector<std::string_view>& Names() {
  // Each line of the text has to end with its comma, since adjacent literals are joined: without
  // the one after "Swift Towers", the list would hold "Swift TowersCozy Lot". A name cannot
  // contain a comma itself. The views stay valid because the literal lasts as long as the program;
  // a text built at run time would have to be kept alive as well.
  static const std::vector<std::string_view> names = Split(kGroupNames, ',');
  return names;
}

const std::vector<std::string_view>& Descriptions() {
  // The bar is the separator here, which leaves commas free for use inside a motto. As with the
  // names, C++ runs this initialization once even when several threads arrive together, and the
  // list is const afterwards, so reading it needs no lock.
  static const std::vector<std::string_view> descriptions = Split(kGroupDescriptions, '|');
  return descriptions;
}

// Takes one draw and gives each entry the same chance, so a text listed twice comes up twice as
// often. The size itself is passed as the upper end, which relies on Range leaving that end out.
// The list must not be empty, as there is no check for it.
std::string_view Pick(const std::vector<std::string_view>& list, Random& random) {
  return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

namespace GroupDBEntryNames {

// Nothing remembers earlier draws, so two groups can receive the same name. A caller that needs
// different names has to compare them itself.
std::string GetRandomName(Random& random) { return std::string(Pick(Names(), random)); }

// Drawn apart from the name, so the two are not paired. Each takes its own draw from `random`;
// with a seeded generator, swapping the two calls changes both results.
std::string GetRandomDescription(Random& random) { return std::string(Pick(Descriptions(), random)); }

// Uses no randomness, so an index gives the same name on every run. It follows the order of the
// text: a name inserted in the middle shifts those after it, while one added at the end leaves the
// earlier indices alone.
std::string GroupName(int index) {
  // An index below 0 gives the first name, "Golden Keepers", and one past the end gives the last,
  // "Zen Merge".
  return std::string(Names()[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))]);
}

// Counts entries, not different names, so the repeated one counts twice. Valid indices for
// GroupName run from 0 to one less than this.
int Count() { return static_cast<int>(Names().size()); }

// The size of the list that GetRandomDescription draws from, so a motto added behind another bar
// is counted without a change here.
int DescriptionCount() { return static_cast<int>(Descriptions().size()); }

}  // namespace GroupDBEntryNames

}  // namespace brim
