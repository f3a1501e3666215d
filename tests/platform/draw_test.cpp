/*
 * Checks what ends up on the picture, from canvases, cameras, masks and sprites down to the
 * pixels, and how much work the Composer does to get there. Most tests build a small scene with
 * the fixture's helpers and compare colours read from a screenshot at canvas points, where (0, 0)
 * is the centre. Others call Compose themselves and look at its answer, its batches and uploads,
 * or the calls counted by a decoder. Art and decoders are put into the configuration, so they need
 * a restart before the scene is built.
 */
#include <atomic>
#include <fstream>

#include "platform/desktop/screenshot.h"
#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"
#include "platform/draw/composer.h"
#include "platform/draw/cut_out.h"
#include "platform/draw/image.h"
#include "platform/draw/screen.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

using testing::ElementsAre;

// Packed as red, green, blue from the highest byte down, the form that ColorsAt returns.
constexpr std::uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

class DrawTest : public EngineTest {
 protected:
  Node& AddCanvas(int order) { return root().AddChild().Add<Canvas>(order).node(); }
  static Image& AddBox(Node& parent, std::uint32_t rgb, Vec2 at, Vec2 size) {
    return parent.AddChild().Place(anchor::kCenter, at, size).Add<Image>(Color::Hex(rgb));
  }
  Node& AddCube(std::uint32_t rgb, Vec3 at) {
    const Mesh cube = GeneratedMesh("cube", [](MeshBuilder& m) { m.Box(Vec3(1), 0, kWhite); });
    return root().AddChild().SetPosition(at).Add<MeshRenderer>(cube, Material{Color::Hex(rgb)}).node();
  }
  // Looks straight down; a world unit is 192 canvas units.
  Camera& AddCamera() { return root().AddChild().SetEuler({90, 0, 0}).Add<Camera>(); }

  // Writes the art into the test's folder and restarts the engine so that it reads from there.
  // Call it before adding nodes and after any other change to config_, which the same restart then
  // takes up.
  void UseArt(const std::string& name, const std::string& svg) {
    std::filesystem::create_directories(folder_.path() / "art");
    // The stream is a temporary, so the file is closed and complete before the restart.
    std::ofstream(folder_.path() / "art" / (name + ".svg")) << svg;
    config_.assets_folder = folder_.path();
    Restart();
  }

  // Takes one screenshot and returns its colours at the given canvas points, in their order and
  // without alpha.
  static std::vector<std::uint32_t> ColorsAt(std::initializer_list<Vec2> canvas_points) {
    const Bitmap picture = TakeScreenshot();
    std::vector<std::uint32_t> colors;
    for (const Vec2 point : canvas_points) {
      const Vec2Int at = Screen::Instance().CanvasToScreen(point);
      // Screen points count y from the bottom and the bitmap's rows run from the top, hence the
      // flip; each pixel takes 4 bytes.
      const std::uint8_t* pixel = &picture.bytes[4 * ((picture.size.y - 1 - at.y) * picture.size.x + at.x)];
      colors.push_back(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }
    return colors;
  }
};

TEST_F(DrawTest, CanvasGrowsOnTheLongerAxisAndAWideWindowGetsBars) {
  const Node& canvas = AddCanvas(0);
  // The canvas never falls below 1080 by 1920. At 600 by 960 the width grows to 1200, while the
  // window of 1920 by 960 is held at 1440 units, or 720 pixels.
  const std::pair<Vec2Int, Vec2> cases[] = {
      {{540, 960}, {1080, 1920}}, {{540, 1170}, {1080, 2340}}, {{600, 960}, {1200, 1920}}, {{1920, 960}, {1440, 1920}}};
  for (const auto& [window, expected] : cases) {
    Screen::Instance().SetWindowSize(window);
    EXPECT_EQ(canvas.Size(), expected);
  }
  // Relies on the wide window being the last case: (1920 - 720) / 2 leaves a bar of 600 pixels on
  // each side.
  EXPECT_EQ(Screen::Instance().origin().x, 600);
}

TEST_F(DrawTest, ProjectionsAgreeWithEachOtherUnderATiltedRig) {
  Node& rig = root().AddChild().SetEuler({0, 15, 0});
  const Camera& camera = rig.AddChild().SetPosition({1, 9, -4}).SetEuler({62, 0, 0}).Add<Camera>().SetSize(7);
  const Vec3 point{2, 0.5f, 3};
  const Vec3 on_screen = camera.WorldToScreen(point);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(on_screen), point), 1e-4f);
  // The z of a screen point is its distance along the ray through it.
  EXPECT_LT(glm::distance(camera.ScreenPointToRay(on_screen).At(on_screen.z), point), 1e-4f);
  // Takes x and y without dividing by w, which holds as long as the projection leaves w at 1.
  // Halving and adding 0.5 then brings -1..1 to the viewport's 0..1.
  const Vec2 drawn = camera.ViewProjection() * Vec4(point, 1);
  EXPECT_LT(glm::distance(drawn * 0.5f + 0.5f, Vec2(camera.WorldToViewport(point))), 1e-5f);
  EXPECT_GT(camera.WorldToScreen(point + kUp).y, on_screen.y);
  EXPECT_GT(camera.WorldToScreen(point + kRight).x, on_screen.x);
}

// The parts are added out of order, so the picture must follow from the orders 1, 2 and 3. The
// cube on layer 5 reaches 96 canvas units from the centre and covers the blue, and the green box
// covers it in turn.
TEST_F(DrawTest, HighlightCameraDrawsBetweenTwoCanvases) {
  AddBox(AddCanvas(3), kGreen, {60, 0}, {40, 40});
  AddBox(AddCanvas(1), kBlue, {}, {1080, 1920});
  AddCamera().SetMask(MaskOf(kDefaultLayer));
  AddCamera().SetMask(MaskOf(5)).SetOrder(2);
  AddCube(kRed, {0, 0, 0}).SetLayer(5);
  // Three units wide, this cube reaches 288 canvas units. It would turn the point at 200 red if
  // the highlight camera drew the default layer too.
  AddCube(kRed, {0, 2, 0}).SetScale(3);
  EXPECT_THAT(ColorsAt({{0, 0}, {60, 0}, {200, 0}}), ElementsAre(kRed, kGreen, kBlue));
}

// The cube spans heights 0.5 to 1.5 and reaches 96 canvas units from the centre, so the point at
// 200 sees the ground beside it.
TEST_F(DrawTest, MeshesHideWorldImagesUnlessTheseAreOnTop) {
  AddCamera();
  AddCube(kRed, {0, 1, 0});
  Image& ground = AddBox(root(), kGreen, {}, {3, 3});
  ground.node().SetEuler({90, 0, 0});
  EXPECT_THAT(ColorsAt({{0, 0}, {200, 0}}), ElementsAre(kRed, kGreen));
  // Level with the cube's top face, where the depths are equal and the image has to win.
  ground.node().SetPosition({0, 1.5f, 0});
  EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre(kGreen)) << "lying right on the cube";
  ground.SetOnTop().node().SetPosition({0, 0, 0});
  EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre(kGreen));
}

TEST_F(DrawTest, MasksFillsAndHolesLeaveTheRightPixels) {
  Node& canvas = AddCanvas(0);
  AddBox(canvas, kBlue, {}, {1080, 1920});
  Node& mask = canvas.AddChild().Place(anchor::kCenter, {0, 600}, {200, 200}).Add<Mask>(60).node();
  AddBox(mask, kRed, {}, {400, 400}).node().SetAngle(30);
  // The mask reaches 100 units from its centre, so 90 is inside and 110 outside. (94, 694) lies
  // within the square but 76 units from the centre of the rounded corner, whose radius is 60.
  EXPECT_THAT(ColorsAt({{90, 600}, {110, 600}, {94, 694}}), ElementsAre(kRed, kBlue, kBlue));

  // 0.625 of a turn is 225 degrees clockwise from the top. The point (-20, -80) stands at 194
  // degrees and is filled; (-80, -20) at 256 is not.
  Image& dial = AddBox(canvas, kRed, {}, {200, 200}).SetFill(Fill::Clockwise, 0.625f);
  EXPECT_THAT(ColorsAt({{50, 50}, {-20, -80}, {-80, -20}, {-50, 50}}), ElementsAre(kRed, kRed, kBlue, kBlue));
  dial.SetFill(Fill::CounterClockwise, 0.25f);
  EXPECT_THAT(ColorsAt({{-50, 50}, {-50, -50}, {50, 50}}), ElementsAre(kRed, kBlue, kBlue));

  Node& sheet = canvas.AddChild().Stretch().Add<CutOut>(Color::Hex(kGreen)).node();
  Node& hole = sheet.AddChild().Place(anchor::kCenter, {0, -600}, {300, 300}).Add<Hole>(100, 0).node();
  // The hole shows the blue behind the sheet. (140, -460) is within its square but 127 units from
  // the centre of a corner with radius 100, so it stays covered.
  EXPECT_THAT(ColorsAt({{0, -600}, {140, -460}, {0, 0}}), ElementsAre(kBlue, kGreen, kGreen));
  // A group with alpha 0 fades the hole itself away, which closes the sheet.
  hole.Add<CanvasGroup>(0);
  EXPECT_THAT(ColorsAt({{0, -600}}), ElementsAre(kGreen));
}

TEST_F(DrawTest, SlicedSpriteKeepsItsBorderAndStandsUpright) {
  UseArt("flag", R"(<svg viewBox="0 0 40 40"><rect width="40" height="40" fill="#00f"/>
                    <rect width="40" height="16" fill="#f00"/></svg>)");
  // The red fills the top 16 of the art's 40 rows and the border keeps the top 20 at their size,
  // so red shows 6 units below the edge and is gone 30 below it.
  Image& image = AddCanvas(0).AddChild().SetSize(400, 800).Add<Image>(Sprite("flag", {4, 20, 4, 4}));
  EXPECT_THAT(ColorsAt({{0, 394}, {0, 370}, {190, -390}}), ElementsAre(kRed, kBlue, kBlue));
  image.SetSprite(Sprite("flag")).SetMode(ImageMode::Stretch);
  // Stretched without a border, the red takes 16 / 40 of 800 units, from 400 down to 80.
  EXPECT_THAT(ColorsAt({{0, 370}, {0, 0}}), ElementsAre(kRed, kBlue));
}

TEST_F(DrawTest, AFullAtlasMakesRoomForWhatShows) {
  UseArt("red", R"(<svg width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
  Image& image = AddCanvas(0).AddChild().Stretch().Add<Image>().SetMode(ImageMode::Stretch);
  std::string name = "red";
  for (int picture = 0; picture < 6; ++picture) {
    // Another "./" leads to the same file under a new name, so each round needs room for one more
    // picture as large as the screen.
    image.SetSprite(Sprite(name.insert(0, "./")));
    EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre(kRed)) << picture;
  }
}

// Counts the pictures that it is asked to draw.
class CountingDecoder final : public ArtDecoder {
 public:
  // Wraps the decoder that does the work and shares its ownership; widths of letters pass through
  // uncounted.
  explicit CountingDecoder(std::shared_ptr<ArtDecoder> decoder) : decoder_(std::move(decoder)) {}
  Bitmap RasteriseSvg(std::string_view svg, int width) override {
    ++pictures;
    return decoder_->RasteriseSvg(svg, width);
  }
  float Advance(char32_t letter) override { return decoder_->Advance(letter); }
  GlyphBitmap RasteriseGlyph(char32_t letter, int font_pixels) override {
    ++letters;
    return decoder_->RasteriseGlyph(letter, font_pixels);
  }

  // Atomic, so that calls from several threads would still add up.
  std::atomic<int> pictures = 0, letters = 0;

 private:
  std::shared_ptr<ArtDecoder> decoder_;
};

TEST_F(DrawTest, ReleasedArtGoesBackFromMemoryWithoutBeingDrawnAgain) {
  // The configured decoder has to be wrapped before it is replaced, and both before UseArt
  // restarts the engine.
  const auto decoder = std::make_shared<CountingDecoder>(config_.art_decoder);
  config_.art_decoder = decoder;
  UseArt("red", R"(<svg width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
  Node& canvas = AddCanvas(0);
  canvas.AddChild().Stretch().Add<Image>(Sprite("red")).SetMode(ImageMode::Stretch);
  canvas.AddChild().Place(anchor::kCenter, {0, 400}, {800, 200}).Add<Text>("Go on", 80);
  Composer& composer = Composer::Instance();
  composer.Compose();
  // Emptied by hand, so that whatever is there after the next Compose was added by it.
  composer.atlas().uploads().clear();
  EXPECT_FALSE(composer.Compose());
  EXPECT_TRUE(composer.atlas().uploads().empty());
  const int pictures = decoder->pictures, letters = decoder->letters;
  EXPECT_EQ(pictures, 1);
  // "Go on" has four different letters, counting the blank; the o is made once.
  EXPECT_EQ(letters, 4);

  // After the release the art has to be uploaded again, as the picture and the three visible
  // letters, but the decoder's counts must not move.
  composer.ReleaseUnused();
  EXPECT_TRUE(composer.Compose());
  // The blank between the words has no field.
  EXPECT_EQ(composer.atlas().uploads().size(), 4u);
  EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre(kRed));
  EXPECT_EQ(decoder->pictures, pictures);
  EXPECT_EQ(decoder->letters, letters);
}

// Art prepared ahead is made in the next frame, and the screen that shows it later draws it without making it again.
TEST_F(DrawTest, PreparedArtShowsLaterWithoutBeingMadeThen) {
  const auto decoder = std::make_shared<CountingDecoder>(config_.art_decoder);
  config_.art_decoder = decoder;
  UseArt("red", R"(<svg width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
  Node& canvas = AddCanvas(0);
  Composer& composer = Composer::Instance();
  composer.Compose();
  // Asks for the size at which the stretched image will be shown later, so that the prepared
  // picture fits it.
  composer.Prepare(Sprite("red"), Screen::Instance().size());
  composer.Compose();
  EXPECT_EQ(decoder->pictures, 1);

  canvas.AddChild().Stretch().Add<Image>(Sprite("red")).SetMode(ImageMode::Stretch);
  EXPECT_TRUE(composer.Compose());
  EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre(kRed));
  EXPECT_EQ(decoder->pictures, 1);
}

TEST_F(DrawTest, ArtLongestUnusedIsForgottenBeyondItsBudgetAndDrawnAgainWhenItReturns) {
  const auto decoder = std::make_shared<CountingDecoder>(config_.art_decoder);
  config_.art_decoder = decoder;
  UseArt("red", R"(<svg width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
  // Each fills the screen's height: some four megabytes.
  Image& image = AddCanvas(0).AddChild().Stretch().Add<Image>().SetMode(ImageMode::Stretch);
  // Eight names for one file, which the decoder is asked to draw once for each.
  std::vector<std::string> names{"red"};
  while (names.size() < 8) names.push_back("./" + names.back());
  Composer& composer = Composer::Instance();
  for (const std::string& name : names) {
    image.SetSprite(Sprite(name));
    composer.Compose();
  }
  EXPECT_EQ(decoder->pictures, 8);

  // The last picture shown is still in memory and costs nothing. The first has been unused the
  // longest and was forgotten, so it is drawn again and makes nine.
  for (const int shown : {7, 0}) {
    composer.ReleaseUnused();
    image.SetSprite(Sprite(names[shown]));
    composer.Compose();
    EXPECT_THAT(ColorsAt({{0, 0}}), ElementsAre(kRed));
  }
  EXPECT_EQ(decoder->pictures, 9);
}

TEST_F(DrawTest, AMissingSpriteIsReportedOnce) {
  AddCanvas(0).AddChild().Stretch().Add<Image>(Sprite("nowhere"));
  Composer::Instance().Compose();
  // The second Compose meets the same missing sprite and must stay quiet.
  Composer::Instance().Compose();
  EXPECT_EQ(log_.TakeErrors("art/nowhere.svg"), 1);
}

// Fifty rounds add cubes, outlined labels, boxes and texts with a sprite. Colours and additive
// drawing alternate, yet the whole must fit into three batches.
TEST_F(DrawTest, LikeThingsShareADrawCallAndOnlyChangesAreDrawn) {
  AddCamera();
  Node& canvas = AddCanvas(1);
  canvas.Add<Mask>();
  for (int index = 0; index < 50; ++index) {
    Node& coin = AddCube(index % 2 ? kRed : kBlue, {0, index * 0.1f, 0});
    coin.AddChild().SetEuler({90, 0, 0}).Add<Text>("7", 0.5f).SetOutline(kBlack, 0.05f);
    AddBox(canvas, kGreen, {}, {90, 90}).SetAdditive(index % 2).node().Add<Text>("<sprite name=icons/coin> 1");
  }
  Composer& composer = Composer::Instance();
  EXPECT_TRUE(composer.Compose());
  EXPECT_EQ(composer.list().batches().size(), 3u);
  // Compose answers whether there was anything new to draw: false for an untouched scene, true
  // after a glow or a text has changed.
  EXPECT_FALSE(composer.Compose());
  root().GetInChildren<MeshRenderer>()->SetGlow(kWhite);
  EXPECT_TRUE(composer.Compose());
  canvas.GetInChildren<Text>()->SetText("2");
  EXPECT_TRUE(composer.Compose());
}

// Two boxes stand at x = 300, outside their panel's mask of 100 by 100. The one with a canvas of
// its own escapes the mask and the order, but still takes the panel's alpha and its refusal of
// input.
TEST_F(DrawTest, NestedCanvasEscapesOrderAndMaskButNotGroups) {
  Node& canvas = AddCanvas(0);
  Node& panel = canvas.AddChild().SetSize(100, 100);
  panel.Add<Mask>();
  panel.Add<CanvasGroup>(0.5f).SetInteractable(false);
  Image& lifted = AddBox(panel, kRed, {300, 0}, {100, 100}).SetRaycastTarget();
  lifted.node().Add<Canvas>(1);
  const Image& clipped = AddBox(panel, kRed, {300, 0}, {100, 100}).SetRaycastTarget();

  DrawOrder order;
  // The items belong to the DrawOrder, which must outlive this reference.
  const std::vector<DrawItem>& items = order.Collect();
  ASSERT_EQ(items.size(), 2u);
  const Vec2 point = Screen::Instance().CanvasToScreen({300, 0});
  // The clipped box was added second but comes first, since the other is lifted to order 1.
  EXPECT_EQ(items[0].drawable, &clipped);
  EXPECT_FALSE(items[0].IsHit(point));
  EXPECT_TRUE(items[1].IsHit(point));
  EXPECT_EQ(items[1].alpha, 0.5f);
  EXPECT_FALSE(items[1].interactable);
}

}  // namespace
}  // namespace brim
