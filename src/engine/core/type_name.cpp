#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.h"

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return Replace(Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string_view ShortTypeName(std::string_view fullName) {
  return fullName.substr(fullName.rfind('.', fullName.find('<')) + 1);
}

}  // namespace Engine
