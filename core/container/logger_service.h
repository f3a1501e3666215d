// The services' log, which is silent unless the game settings switch it on.
#pragma once

#include <string_view>

#include "core/container/dependency_container.h"

namespace brim {

struct GameSettings;

class LoggerService : public Service<LoggerService> {
 public:
  void Init() override;

  // Writes nothing before Init, even when forced.
  void PrintLog(std::string_view message, bool force = false) const;
  // With `throw_exception` the error is always written, and then thrown as a std::runtime_error.
  void PrintError(std::string_view message, bool throw_exception = false) const;

 private:
  const GameSettings* game_settings_ = nullptr;
};

}  // namespace brim
