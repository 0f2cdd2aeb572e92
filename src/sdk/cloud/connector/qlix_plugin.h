#pragma once

namespace Nimbex {

/// Hands out the native connector factory, for other native code to use.
class QlixPlugin {
 public:
  static QlixPlugin& Instance();

  void* GetConnectorFactory() const;
};

}  // namespace Nimbex
