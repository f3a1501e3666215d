/*
 * Makes a readable class name without its namespace.
 */
#include "core/common/singleton.h"

#include <cstdlib>

#include <cxxabi.h>

namespace brim {

std::string detail::ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string_view name = readable ? readable.get() : type.name();
  // "brim::AdsManager" gives "AdsManager". Without a colon, npos + 1 wraps to 0 and keeps the
  // whole name.
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace brim
