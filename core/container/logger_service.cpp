/*
 * Filters the services' messages by the enable_logger setting before they reach the platform log.
 */
#include "core/container/logger_service.h"

#include <stdexcept>

#include "core/settings/settings_service.h"
#include "platform/base/log.h"

namespace brim {

// A pointer is kept, not the flag's value, so each call reads enable_logger afresh.
void LoggerService::Init() { game_settings_ = &SettingsService::Instance()->GetGameSettings(); }

void LoggerService::PrintLog(std::string_view message, bool force) const {
  if (game_settings_ && (game_settings_->enable_logger || force)) WriteLog(LogLevel::Info, message);
}

void LoggerService::PrintError(std::string_view message, bool throw_exception) const {
  if (throw_exception || (game_settings_ && game_settings_->enable_logger)) WriteLog(LogLevel::Error, message);
  if (throw_exception) throw std::runtime_error(std::string(message));
}

}  // namespace brim
