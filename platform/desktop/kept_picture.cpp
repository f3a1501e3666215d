#include "platform/desktop/kept_picture.h"

#include "platform/draw/atlas.h"
#include "platform/draw/screen.h"

namespace brim {
namespace {

// Each part is drawn this much wider than it is resolved, so that whatever a driver touches beyond the edge of the
// drawing lies outside what is resolved.
constexpr int kMargin = 1;

}  // namespace

void KeptPicture::Draw(Renderer& renderer, const DrawList& list, Atlas& atlas, bool smooth) {
  const Vec2Int size(Screen::Instance().size());
  if (target_.Bind(size, smooth)) damage_.Forget();
  drawn_ = damage_.Find(list, size, atlas.generation());
  renderer.Load(list, atlas);
  for (const PixelRect& part : drawn_) {
    renderer.DrawPart(list, {glm::max(part.min - kMargin, Vec2Int(0)), glm::min(part.max + kMargin, size)},
                      damage_.thing_bounds());
    target_.Resolve({&part, 1});
  }
}

Bitmap DrawWhole(Renderer& renderer, RenderTarget& target, const DrawList& list, Atlas& atlas, bool smooth) {
  const Vec2Int size(Screen::Instance().size());
  target.Bind(size, smooth);
  renderer.Draw(list, atlas);
  const PixelRect all{{0, 0}, size};
  target.Resolve({&all, 1});
  return target.Read();
}

}  // namespace brim
