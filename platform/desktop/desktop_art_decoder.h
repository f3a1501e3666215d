// Reads SVG with SDL2_image and the font with FreeType.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/draw/art_decoder.h"

namespace brim {

// The font that the build puts beside the programs, or that an install put with the data.
std::filesystem::path ShippedFontFile();
// For EngineConfig::art_decoder. Throws when the font cannot be read.
std::shared_ptr<ArtDecoder> MakeArtDecoder(const std::filesystem::path& font_file = ShippedFontFile());

}  // namespace brim
