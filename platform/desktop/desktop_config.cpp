/*
 * Assembles the engine's configuration from the desktop implementations of its services: art
 * decoder, file system, audio, clipboard and browser. A font that cannot be read or a data folder
 * that cannot be created ends it with an exception.
 */
#include "platform/desktop/desktop_config.h"

#include <random>

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/desktop/desktop_art_decoder.h"
#include "platform/desktop/mixer_output.h"
#include "platform/desktop/synced_file_system.h"

namespace brim {

EngineConfig DesktopConfig(const std::filesystem::path& assets_folder, const std::filesystem::path& data_folder) {
  EngineConfig config;
  config.assets_folder = assets_folder;
  config.art_decoder = MakeArtDecoder();
  std::filesystem::create_directories(data_folder);
  config.data_folder = data_folder;
  config.file_system = std::make_shared<SyncedFileSystem>();
  config.audio_output = OpenMixerOutput();
  // A fresh seed for each run; a fixed one here would make Random repeat its sequence.
  config.random_seed = std::random_device()();
  config.start_time.reset();
  config.copy_to_clipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  config.open_page = [](const std::string& address) {
    // Failing to open a page is only logged, so the caller carries on.
    if (SDL_OpenURL(address.c_str()) != 0) LogWarning("Cannot open {}: {}", address, SDL_GetError());
  };
  return config;
}

}  // namespace brim
