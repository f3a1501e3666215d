/*
 * Checks how rich text becomes lines of placed letters. Each case parses a string into letters and
 * arranges them in a given room, then looks at the line breaks, the font size or the positions
 * that come out. Fixed letter widths let the expected numbers be worked out by hand.
 */
#include "platform/draw/text.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

using testing::ElementsAre;

// Without a font, every letter at size 20 is 10 wide.
class TextLayoutTest : public EngineTest {
 protected:
  TextLayoutTest() {
    config_.art_decoder.reset();
    Restart();
  }

  std::vector<std::string> Lines(std::string_view text, TextFormat format, Vec2 room) {
    format.font_size = 20;
    // Parsing has to come first: the lines hold index ranges into letters_, so they fit only the
    // letters they were arranged from.
    ParseRichText(text, format.font_size, letters_);
    layout_.Arrange(letters_, format, {Vec2(0), room});
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout_.lines) {
      lines.emplace_back();
      for (std::size_t index = line.begin; index < line.end; ++index) lines.back() += letters_[index].source;
    }
    return lines;
  }

  std::vector<RichLetter> letters_;
  TextLayout layout_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndCutsOnlyWordsThatCannotFit) {
  EXPECT_THAT(Lines("ab cd  efg\n\nh", {.wrap = true}, {50, 0}), ElementsAre("ab cd", "efg", "", "h"));
  EXPECT_THAT(Lines("a bcdefgh", {.wrap = true}, {50, 0}), ElementsAre("a", "bcdef", "gh"));
  // The word's 7 letters fit 50 at about size 14, where each is 7 wide, so it is not cut. The
  // whole text of 9 would still need 63, so it wraps.
  EXPECT_THAT(Lines("a bcdefgh", {.wrap = true, .shrink_limit = 0.5f}, {50, 0}), ElementsAre("a", "bcdefgh"));
  EXPECT_THAT(Lines("ab cd", {.wrap = true}, {0, 0}), ElementsAre("ab cd"));
}

TEST_F(TextLayoutTest, ShrinksToFitButNotBelowItsLimit) {
  // Ten letters need 100 at size 20, and a room of 80 gives 20 * 80 / 100 = 16. A room of 20 would
  // give 4, but the limit holds it at 20 * 0.5 = 10.
  Lines("abcdefghij", {.shrink_limit = 0.5f}, {80, 5});
  EXPECT_FLOAT_EQ(layout_.font_size, 16);
  Lines("abcdefghij", {.shrink_limit = 0.5f}, {20, 5});
  EXPECT_FLOAT_EQ(layout_.font_size, 10);
  EXPECT_THAT(Lines("aa bb cc dd", {.wrap = true, .shrink_limit = 0.5f}, {40, 40}), ElementsAre("aa bb", "cc dd"));
  EXPECT_LE(layout_.size.y, 40);
}

TEST_F(TextLayoutTest, AlignsEachLineWithoutItsTrailingSpaces) {
  Lines("abcd\nab ", {.alignment = anchor::kTopRight}, {100, 100});
  EXPECT_FLOAT_EQ(layout_.letters[0].x, 60);
  // Letter 4 is the line break, so letter 5 opens the second line. Without its trailing space that
  // line is 20 wide and starts at 100 - 20.
  EXPECT_FLOAT_EQ(layout_.letters[5].x, 80);
  EXPECT_GT(layout_.lines[0].baseline, 80);
  EXPECT_LT(layout_.lines[1].baseline, 80);
}

TEST_F(TextLayoutTest, TagsNestAndWhatIsNoTagStays) {
  InlineSprites::Instance().Add("coin", Sprite("icons/coin"));
  Lines("<size=200%>a<size=10><color=#ff000080>b</color></size>c</size><b>d</b><sprite=0><sprite name=coin>", {}, {});
  ASSERT_EQ(letters_.size(), 6u);
  // A plain size is divided by the base size, 10 / 20 = 0.5, and each closing tag brings back the
  // scale around it.
  EXPECT_THAT((std::array{letters_[0].scale, letters_[1].scale, letters_[2].scale, letters_[3].scale}),
              ElementsAre(2, 0.5f, 2, 1));
  EXPECT_EQ(letters_[1].color, Color::Hex(0xff0000, 128 / 255.0f));
  EXPECT_FALSE(letters_[2].colored);
  EXPECT_TRUE(letters_[3].bold);
  EXPECT_EQ(letters_[4].sprite.name(), "icons/coin");
  EXPECT_EQ(letters_[5].sprite.name(), "icons/coin");

  for (const std::string_view plain : {"1 < 2 > 0", "<size=big>", "<color=#12>", "<", "é\xe2\x82"}) {
    EXPECT_THAT(Lines(plain, {}, {}), ElementsAre(plain));
  }
}

TEST_F(TextLayoutTest, PreferredSizeFollowsTheTextAndIgnoresShrinking) {
  Text& text = root().AddChild().SetSize(30, 10).Add<Text>("ab cd", 20);
  EXPECT_EQ(text.PreferredSize(), Vec2(50, 20));
  EXPECT_EQ(text.SetText("abc <b></b>de").SetWrap().PreferredSize(), Vec2(30, 43));
  EXPECT_EQ(text.PlainText(), "abc de");
}

}  // namespace
}  // namespace brim
