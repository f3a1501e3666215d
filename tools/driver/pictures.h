// Where the driver's pictures come from. A build with platform/desktop/ decodes the real art and takes screenshots; one
// without it, such as the build for Arm, runs the game with no art decoder and cannot take screenshots.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/draw/art_decoder.h"

namespace brim {

// For EngineConfig::art_decoder; none without platform/desktop/.
std::shared_ptr<ArtDecoder> MakeDriverArtDecoder();
// The running engine's scene as a PNG. Throws when it cannot be made.
void SaveDriverScreenshot(const std::filesystem::path& file);

}  // namespace brim
