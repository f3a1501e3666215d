/*
 * Forwards the driver's art decoding and screenshots to the desktop platform's functions, keeping
 * driver.cpp independent of them.
 */
#include "platform/desktop/desktop_art_decoder.h"
#include "platform/desktop/screenshot.h"
#include "tools/driver/pictures.h"

namespace brim {

std::shared_ptr<ArtDecoder> MakeDriverArtDecoder() { return MakeArtDecoder(); }

void SaveDriverScreenshot(const std::filesystem::path& file) { SaveScreenshot(file); }

}  // namespace brim
