#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/model.h"

namespace ObelModel {

class PermissionHelper {
 public:
  /// Asks for the phone-state permission, once in the life of the installation. A `hint` that is not empty is shown
  /// first, and the request waits until it is closed.
  static void RequestReadPhoneState(std::string hint);

  static void Describe(TypeBuilder<PermissionHelper>& type);
};

}  // namespace ObelModel
