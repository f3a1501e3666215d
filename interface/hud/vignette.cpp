#include "interface/hud/vignette.h"

#include "interface/framework/kit/basics.h"

namespace brim {
namespace {

// A blurred band whose outer half lies beyond the screen.
constexpr float kOverhang = 110;
constexpr float kBandWidth = 110;
constexpr float kSoftness = 190;
constexpr float kRadius = 260;

}  // namespace

Image& AddVignette(Node& screen) {
  return kit::AddLayer(screen, "Vignette", Insets::All(-kOverhang))
      .Add<Image>(kVignetteOff)
      .SetRadius(kRadius)
      .SetRing(kBandWidth)
      .SetSoftness(kSoftness);
}

}  // namespace brim
