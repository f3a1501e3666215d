// Pictures of the running engine's scene without a window or a display, at the Screen's size. Both throw on failure.
#pragma once

#include <filesystem>

#include "platform/draw/art_decoder.h"

namespace brim {

// RGBA.
Bitmap TakeScreenshot();
// As a PNG; its folder is made when missing.
void SaveScreenshot(const std::filesystem::path& file);
// An RGBA picture as a PNG.
void SavePicture(Bitmap picture, const std::filesystem::path& file);

}  // namespace brim
