// The driver's commands, by topic: setting up, the game's life, touch and looking. A level's own are in
// level_commands.cpp.
#include <filesystem>
#include <fstream>
#include <ostream>

#include <fmt/format.h>

#include "core/player/player_data.h"
#include "platform/storage/json.h"
#include "tools/driver/level_commands.h"
#include "tools/driver/script.h"

namespace brim {
namespace {

// Bounds the width and the height alike. The unsafe strips have no constant of their own, since
// their bound follows from the height given.
constexpr int kLargestWindow = 8192;
// The top of the range for a seed and for a level's number. The level has 1 taken off only after
// the range is applied, so its index stays between 0 and one below this.
constexpr int kLargestInt = std::numeric_limits<int>::max();

// For what only a start reads.
Driver& Stopped(const Call& call) {
  // Driver::Start hands over the configuration, the options and the remote values once, while it
  // builds the game. A change made later would do nothing until the next start, so the script is
  // stopped here instead of going on with a setting that has no effect.
  if (call.driver.IsRunning()) throw DriverError("this must come before the game starts, or after a quit");
  return call.driver;
}

// Each strip may take at most half the height, so the two together cannot exceed the window: at
// 540 by 960 either one stops at 480. A strip left out is 0. This works on a running game too, as
// the driver passes the new size on at once.
void SetWindow(const Call& call) {
  const Vec2Int size{call.Int(0, 1, kLargestWindow), call.Int(1, 1, kLargestWindow)};
  const auto inset = [&](std::size_t index) { return call.Has(index) ? call.Int(index, 0, size.y / 2) : 0.0f; };
  call.driver.SetWindow(size, {.top = inset(2), .bottom = inset(3)});
}

// The date and the time arrive as two words and are joined with a space again for parsing. The
// result is marked as universal time, which is how the driver takes it.
void SetClock(const Call& call) {
  const std::optional<DateTime> time = DateTime::Parse(call.Word(0) + " " + call.Word(1));
  if (!time) throw DriverError("expected a date and a time such as 2025-03-05 12:00:00");
  call.driver.SetClock(time->WithKind(DateTimeKind::Utc));
}

// Both words are checked by name because the comparison below would otherwise take a misspelt "on"
// for "off".
void SetFocus(const Call& call) {
  if (call.Word(0) != "on" && call.Word(0) != "off") throw DriverError("expected on or off");
  call.driver.SetFocus(call.Word(0) == "on");
}

void PrintTexts(const Call& call) {
  // Called only for its effect: it starts the game if none is running, so that there is a scene to
  // read.
  call.driver.game();
  for (const std::string& text : VisibleTexts()) call.out << text << '\n';
}

void PrintWidgets(const Call& call) {
  call.driver.game();
  for (const Widget& widget : FindWidgets()) {
    // Covered or disabled widgets are left out, so a name missing here may still be in the scene.
    if (!widget.CanBePressed()) continue;
    // The point is in canvas units, the same that tapat takes, so a printed pair can be used there
    // as it is.
    call.out << fmt::format("{} at {} {}\n", widget.node->Path(), RoundToInt(widget.point.x),
                            RoundToInt(widget.point.y));
  }
}

// Serves expect and expectno, which differ only in `seen`. With "Play" absent, expect fails with
// "Play" is not among the texts; with it present, expectno fails with the same words less the
// "not". Sees comes first and starts the game if need be, so the message can list the texts.
void ExpectText(const Call& call, bool seen) {
  if (call.driver.Sees(call.Word(0)) == seen) return;
  throw DriverError(fmt::format("\"{}\" is {}among the texts: {}", call.Word(0), seen ? "not " : "",
                                fmt::join(VisibleTexts(), " | ")));
}

// Entries that go through Stopped refuse a running game. The window and clock entries leave the
// choice to the driver, which applies them at once and keeps them for later starts.
Commands SetUpCommands() {
  return {
      {"data FOLDER", "Keeps the player's files there instead of in a temporary folder.",
       [](const Call& call) { Stopped(call).config().data_folder = call.Word(0); }},
      {"window WIDTH HEIGHT [TOP] [BOTTOM]", "The window's size and its unsafe strips, in pixels.", SetWindow},
      {"clock DATE TIME", "Sets the wall clock, in universal time.", SetClock},
      {"zone HOURS", "Sets how far local time is ahead of it.",
       [](const Call& call) { call.driver.SetZone(TimeSpan::FromHours(call.Number(0))); }},
      {"later TIME", "Moves the wall clock on without playing.",
       [](const Call& call) { call.driver.AdvanceClock(TimeSpan::FromSeconds(call.Seconds(0))); }},
      {"seed NUMBER", "Seeds the engine's random numbers.",
       [](const Call& call) { Stopped(call).config().random_seed = call.Int(0, 0, kLargestInt); }},
      {"save JSON", "Writes a returning player's save; members left out keep their defaults.",
       [](const Call& call) {
         // Needs no Stopped, because Driver::Prepare itself throws while the game runs.
         call.driver.PrepareSave(PlayerData::FromJson(JsonReader::Parse(call.Word(0), "save")));
       }},
      {"file NAME TEXT", "Writes a file, such as services.json, into the data folder.",
       [](const Call& call) {
         // Straight to the disk: the game's own storage would read the stored settings first, and set a damaged
         // file aside before the game could meet it.
         const std::filesystem::path& folder = Stopped(call).config().data_folder;
         const std::string text = call.Word(1);
         // The data folder may not exist before the first start. Only that folder is made, so a
         // NAME with a subfolder in it needs the subfolder to be there already.
         std::filesystem::create_directories(folder);
         // Binary mode keeps the bytes as the script gave them, line endings included, and an
         // earlier file of that name is replaced.
         std::ofstream file(folder / call.Word(0), std::ios::binary | std::ios::trunc);
         // A stream that failed to open fails this write too, so one test covers both.
         if (!file.write(text.data(), static_cast<std::streamsize>(text.size()))) {
           throw DriverError("could not write " + call.Word(0));
         }
       }},
      {"remote KEY VALUE", "Gives the remote-configuration server a value.",
       [](const Call& call) { Stopped(call).SetRemote(call.Word(0), call.Word(1)); }},
      {"level NUMBER", "Starts inside that level, counted from 1.",
       [](const Call& call) {
         // Scripts count levels from 1 and the game from 0, so level 12 becomes index 11. The
         // index and open_level are set together, and Driver::Start clears both once it has used
         // them.
         Stopped(call).options().level_index = call.Int(0, 1, kLargestInt) - 1;
         call.driver.options().open_level = true;
       }},
      {"loading", "Starts with the loading screen instead of skipping it.",
       [](const Call& call) { Stopped(call).options().skip_loading = false; }},
  };
}

// Only start fails when the game is already running. On a stopped game quit and kill do nothing,
// and restart simply starts it.
Commands LifeCommands() {
  return {
      {"start", "Starts the game. Any command that needs it does so too.",
       [](const Call& call) { call.driver.Start(); }},
      {"quit", "Closes the game as its window would.", [](const Call& call) { call.driver.Quit(); }},
      {"kill", "Ends the game without telling it.", [](const Call& call) { call.driver.Kill(); }},
      {"restart", "Quits and starts.", [](const Call& call) { call.driver.Restart(); }},
      {"focus on|off", "Comes back from, or leaves for, another application.", SetFocus},
      {"wait TIME", "Lets the game run.", [](const Call& call) { call.driver.RunFor(call.Seconds(0)); }},
      {"waitfor TEXT", "Runs until a visible text contains this one.",
       [](const Call& call) { call.driver.WaitForText(call.Word(0)); }},
      {"scene NAME", "Runs until that scene is in view.",
       [](const Call& call) { call.driver.WaitForScene(call.Word(0)); }},
  };
}

// The pointer stays down between commands, so a script can spell out a drag as press, move and
// release. A point takes two words, which is why the time and the notches are read from index 2.
Commands TouchCommands() {
  return {
      {"tap NAME", "Taps a widget once it can be pressed.", [](const Call& call) { call.driver.Tap(call.Word(0)); }},
      {"tapat X Y", "Taps a point.", [](const Call& call) { call.driver.TapAt(call.Point(0)); }},
      {"press X Y", "Puts the pointer down.", [](const Call& call) { call.driver.Press(call.Point(0)); }},
      {"move X Y [TIME]", "Moves the pointer.",
       [](const Call& call) { call.driver.Move(call.Point(0), call.Has(2) ? call.Seconds(2) : 0); }},
      {"release", "Lifts the pointer.", [](const Call& call) { call.driver.Release(); }},
      {"wheel X Y NOTCHES", "Turns the mouse wheel; negative scrolls down.",
       [](const Call& call) { call.driver.TurnWheel(call.Point(0), call.Number(2)); }},
      {"scrollto NAME", "Scrolls a widget into view.", [](const Call& call) { call.driver.ScrollTo(call.Word(0)); }},
  };
}

// These look at the present moment and run no further frames, so a script that expects something
// still on its way should use waitfor or scene first.
Commands LookCommands() {
  return {
      {"texts", "Prints the visible texts.", PrintTexts},
      {"widgets", "Prints what can be pressed, and where.", PrintWidgets},
      {"expect TEXT", "Fails unless a visible text contains this one.",
       [](const Call& call) { ExpectText(call, true); }},
      {"expectno TEXT", "Fails if one does.", [](const Call& call) { ExpectText(call, false); }},
      {"shot FILE", "Saves a PNG of the screen.", [](const Call& call) { call.driver.Screenshot(call.Word(0)); }},
  };
}

}  // namespace

Commands AllCommands() {
  Commands all;
  // Appends the topics in this order, which is the order of the final list. The elements of a
  // braced list are const, so the entries are copied.
  for (const Commands& topic : {SetUpCommands(), LifeCommands(), TouchCommands(), LevelCommands(), LookCommands()}) {
    all.insert(all.end(), topic.begin(), topic.end());
  }
  return all;
}

}  // namespace brim
