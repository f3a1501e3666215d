// Builds the three announcements.
#pragma once

#include <array>

namespace brim {

class Animator;
class Image;
class OverlayUIScreenBase;
class ParticleImage;
class Text;
namespace kit {
class Plate;
}

// Holds references and pointers into the built screen, so it must not be used after those nodes
// are gone.
struct HardLevelLayout {
  static constexpr const char* ANIMATOR_REVEAL = "Reveal";

  // Whatever takes the difficulty's colour.
  std::array<Image*, 3> glow_images;
  Text& description_text;
  Animator& animator;
  ParticleImage& particle_image;
};
HardLevelLayout BuildHardLevelLayout(OverlayUIScreenBase& screen);

void BuildBonusLevelLayout(OverlayUIScreenBase& screen);

// The title is the ribbon's plate, which the panel shines and punches; its words are fixed when it
// is built.
struct FeatureLayout {
  kit::Plate& title;
  Image& icon_image;
  Text& name_text;
  Text& description_text;
};
FeatureLayout BuildFeatureLayout(OverlayUIScreenBase& screen);

}  // namespace brim
