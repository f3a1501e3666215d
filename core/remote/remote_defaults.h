// The defaults that the remote-configuration service is given at launch: those of the shipped file, each replaced by
// the value that the last launch ended with.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/services/remote_config.h"

namespace brim {

class JsonReader;

using RemoteTexts = std::map<std::string, std::string>;

// Damaged text is logged and counts as no values, so that the next fetch can mend it.
RemoteTexts ReadLastValues(std::string_view stored);
std::string WriteLastValues(const RemoteTexts& values);

// A value that does not read as its parameter's type is left out. Throws a JsonError for a malformed file.
RemoteConfig::Defaults BuildRemoteDefaults(const JsonReader& file, const RemoteTexts& last_values);

}  // namespace brim
