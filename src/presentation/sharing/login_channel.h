#pragma once

#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "framework/model.h"

namespace ObelModel {

enum class LoginVeskChannel { Default, Talzo, Zuvi };
OBEL_ENUM(LoginVeskChannel, Default, Talzo, Zuvi);

/// The app through which the player has logged in; `Default` for a guest.
class LoginChannel {
 public:
  static LoginVeskChannel Channel();
  static void SetChannel(LoginVeskChannel channel);
  /// Takes the account SDK's name of a channel. Any but "Talzo", "Zuvi" and "Guest" changes nothing.
  static void SetChannel(std::string_view channel);

  static void Describe(TypeBuilder<LoginChannel>& type);
};

}  // namespace ObelModel
