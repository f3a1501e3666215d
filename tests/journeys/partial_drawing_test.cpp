// A picture drawn again only where it changed, over the one kept from the frame before, is the picture drawn whole,
// pixel for pixel. Each frame of the journey is drawn both ways, smooth as a window draws it when it keeps up.
//
// The tolerance is none, and multisampling forces none: a part is drawn with the whole picture's viewport inside a
// scissor, which keeps or drops whole pixels, so each of its pixels gets the same samples from the same things in the
// same order, and resolving a pixel reads its own samples alone. The samples that a driver may touch just beyond a
// scissor's edge are never resolved. Frames that differ by so much as one step of one channel fail.
#include <fmt/format.h>

#include "platform/desktop/gl_window.h"
#include "platform/desktop/kept_picture.h"
#include "platform/draw/composer.h"
#include "platform/draw/screen.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "tests/support/level_test.h"

namespace brim {
namespace {

// What first differed in a picture drawn in parts.
struct Difference {
  int pixels = 0;
  int worst = 0;
  Vec2Int first{0};
};

Difference Compare(const Bitmap& parts, const Bitmap& whole) {
  Difference difference;
  for (std::size_t at = 0; at < whole.bytes.size(); at += 4) {
    int worst = 0;
    for (std::size_t channel = 0; channel < 4; ++channel) {
      worst = std::max(worst, std::abs(parts.bytes[at + channel] - whole.bytes[at + channel]));
    }
    if (worst == 0) continue;
    if (difference.pixels++ == 0) {
      const int pixel = static_cast<int>(at / 4);
      difference.first = {pixel % whole.size.x, pixel / whole.size.x};
    }
    difference.worst = std::max(difference.worst, worst);
  }
  return difference;
}

class PartialDrawingTest : public LevelTest {
 protected:
  PartialDrawingTest() {
    SetFrame([this](Engine& engine) {
      engine.Step(kFrameSeconds);
      DrawBothWays();
    });
  }

  void DrawBothWays() {
    Composer& composer = Composer::Instance();
    composer.Compose();
    kept_.Draw(renderer_, composer.list(), composer.atlas(), true);
    if (kept_.drew_whole() || kept_.drawn().empty()) return;

    ++frames_in_parts_;
    const Vec2Int size(Screen::Instance().size());
    whole_.Bind(size, true);
    renderer_.Draw(composer.list(), composer.atlas());
    const PixelRect all{{0, 0}, size};
    whole_.Resolve({&all, 1});
    const Difference difference = Compare(kept_.Read(), whole_.Read());
    if (difference.pixels > 0 && ++frames_that_differ_ <= 3) {
      ADD_FAILURE() << fmt::format("in {} at {}: {} pixels differ, by up to {}, the first at {},{} from the top left",
                                   Scene::Instance().name(), where_, difference.pixels, difference.worst,
                                   difference.first.x, difference.first.y);
    }
  }

  // Taps what closes the pop-ups that greet the player, until none is left.
  void CloseWhatGreets() {
    for (int tries = 0; tries < 12; ++tries) {
      RunFor(1.5);
      const char* closers[] = {"GotIt", "Close", "Continue", "OK", "Claim"};
      const auto closer = std::ranges::find_if(closers, [this](const char* name) { return CanTap(name); });
      if (closer == std::end(closers)) return;
      Visit(*closer);
    }
  }
  void Visit(std::string_view widget) {
    where_ = widget;
    Tap(widget);
    RunFor(1.5);
  }

  // Made before the game, whose engine the test's steps draw.
  GlWindow window_{GlWindow::Kind::Offscreen, ""};
  Renderer renderer_;
  KeptPicture kept_;
  RenderTarget whole_;
  std::string where_ = "the start";
  int frames_in_parts_ = 0;
  int frames_that_differ_ = 0;
};

TEST_F(PartialDrawingTest, EveryScreenDrawnInPartsIsTheScreenDrawnWhole) {
  // The first level's tutorial, with its moving hand.
  StartInLevel(1);
  RunFor(4);

  Kill();
  options().open_level = false;
  PlayerData player;
  player.level = 39;
  player.currency = 2600;
  player.lives = 3;
  player.has_granted_initial_lives = true;
  player.last_lives_refill_binary_date_time = DateTime::Utc(2025, 3, 5, 11, 50).ToBinary();
  player.sessions_count = 40;
  PrepareSave(player);
  WaitForScene("Menu");
  CloseWhatGreets();
  // The lives' countdown ticks on the menu left alone.
  RunFor(3);
  for (const char* screen : {"Settings", "DailyRewards/Open", "WheelOfFortune/Open", "ClassicRace/Open"}) {
    if (!CanTap(screen)) continue;
    Visit(screen);
    if (CanTap("Spin")) Visit("Spin"), RunFor(4);
    CloseWhatGreets();
  }
  Visit("ShopTab");
  for (const float notches : {-3.0f, -3.0f, 3.0f}) {
    TurnWheel({0, 0}, notches);
    RunFor(0.5);
  }
  Visit("HomeTab");

  Open("0x9 . / . .", R"("LevelGoalData": {"0": 10})");
  where_ = "a level won";
  Throw(0, "0");
  WaitForText("Level complete!");
  RunFor(3);
  Open(". . . / . . .", R"("Moves": 1)");
  where_ = "a level out of moves";
  RunFor(0.5);
  Throw(1, "1");
  RunFor(3);

  EXPECT_GT(frames_in_parts_, 100) << "too few frames were drawn in parts to show anything";
  EXPECT_EQ(frames_that_differ_, 0);
}

}  // namespace
}  // namespace brim
