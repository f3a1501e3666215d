/*
 * Gives the driver a null art decoder and answers each screenshot request with a DriverError.
 */
#include "tools/driver/driver.h"
#include "tools/driver/pictures.h"

namespace brim {

std::shared_ptr<ArtDecoder> MakeDriverArtDecoder() { return nullptr; }

void SaveDriverScreenshot(const std::filesystem::path& file) {
  throw DriverError("cannot save " + file.string() + ": this build has no pictures");
}

}  // namespace brim
