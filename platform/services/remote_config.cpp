#include "platform/services/remote_config.h"

#include "platform/base/text.h"

namespace brim {

double ConfigValue::Number() const { return ParseDouble(text).value_or(0); }

bool ConfigValue::Boolean() const {
  const std::string word = ToLower(Trim(text));
  return word == "true" || word == "yes" || word == "on" || word == "1";
}

}  // namespace brim
