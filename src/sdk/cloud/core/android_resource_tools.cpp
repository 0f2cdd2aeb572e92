#include "sdk/cloud/core/android_resource_tools.h"

#include <algorithm>
#include <array>

#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex {

bool AndroidResourceType::Valied(std::string_view typeName) {
  constexpr std::array<std::string_view, 6> Names{ID, Layout, Drawable, Menu, String, Style};
  return std::ranges::find(Names, typeName) != Names.end();
}

int AndroidResourceTools::GetResourceID(const std::string& resName, const std::string& typeName) {
  if (!AndroidResourceType::Valied(typeName)) return 0;
  return NIMBEX_ENTRY(nimbex_utils_get_res_id)(resName.c_str(), typeName.c_str());
}

}  // namespace Nimbex
