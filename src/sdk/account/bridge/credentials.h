#pragma once

#include <string>
#include <string_view>

namespace Nimbex::Vesk {

/// The text with the values of "token", "pfKey" and "confirm_code" emptied, and those of keys that end so, such as
/// "access_token". It also finds them in URLs, broken JSON and JSON inside JSON strings; where the end of a value is in
/// doubt, the rest of the text goes with it.
std::string WithoutCredentials(std::string_view text);

}  // namespace Nimbex::Vesk
