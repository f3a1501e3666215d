/*
 * Paints the scene into a draw list and tells whether the picture changed. Compose collects the
 * items once, then paints them again for as long as a painting shows that art is missing or the
 * atlas is full. The two lists swap roles on each call, so that the new one can be compared with
 * the last.
 */
#include "platform/draw/composer.h"

#include "platform/draw/camera.h"
#include "platform/draw/painter.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_art.h"
#include "platform/engine.h"

namespace brim {
namespace {

constexpr int kSmallAtlas = 2048, kLargeAtlas = 4096;
constexpr int kTallestScreenForSmallAtlas = 1280;
// Tried in turn when what is on the screen does not fit the atlas.
constexpr float kQualities[] = {1, 0.7f, 0.5f, 0.25f};

Mat4 CanvasProjection() { return glm::scale(Mat4(1), Vec3(2.0f / Screen::Instance().CanvasSize(), 0)); }

}  // namespace

Composer& Composer::Instance() { return Engine::Global<Composer>(); }

void Composer::Prepare(const Sprite& sprite, Vec2 pixels) {
  SpriteArt::Of(sprite).Prepare(atlas_, rasteriser_, pixels);
}

bool Composer::Compose() {
  const Screen& screen = Screen::Instance();
  const bool resized = std::exchange(window_size_, screen.window_size()) != screen.window_size();
  const int side = screen.height() > kTallestScreenForSmallAtlas ? kLargeAtlas : kSmallAtlas;
  const bool released = std::exchange(release_unused_, false);
  // The atlas's side starts at 0, so the first Compose resets it too. Without a reset here, a
  // quality lowered earlier stays in force.
  if (side != atlas_.side() || released) atlas_.Reset(side);

  std::swap(list_, previous_);
  const std::vector<DrawItem>& items = order_.Collect();
  Paint(items);
  // Each round makes what the last painting lacked, or makes room for it.
  bool refilled = false;
  // Missing art comes first, since it may yet overflow the atlas. The first reset tries full
  // detail, without what no longer shows; after 0.25 the loop ends even if the atlas overflows.
  for (const float* quality = std::begin(kQualities);;) {
    if (!rasteriser_.idle()) {
      rasteriser_.Run();
    } else if (atlas_.overflowed() && quality != std::end(kQualities)) {
      atlas_.Reset(side, *quality++);
      refilled = true;
    } else {
      break;
    }
    Paint(items);
  }
  SpriteArt::ForgetBeyondBudget();
  return resized || released || refilled || !list_.LooksLike(previous_);
}

void Composer::Paint(const std::vector<DrawItem>& items) {
  list_.Clear();
  Painter painter(list_, atlas_, rasteriser_);
  // Only neighbouring items share a view, which keeps their order; one camera may thus get several
  // views.
  for (auto item = items.begin(); item != items.end();) {
    const Camera* camera = item->camera;
    list_.BeginView(camera ? camera->ViewProjection() : CanvasProjection());
    for (; item != items.end() && item->camera == camera; ++item) {
      if (item->alpha <= 0) continue;
      painter.Begin(*item, list_.views().back());
      item->drawable->Paint(painter);
    }
    list_.EndView();
  }
}

}  // namespace brim
