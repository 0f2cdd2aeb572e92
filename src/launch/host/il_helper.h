#pragma once

#include "engine/script/script_domain.h"
#include "framework/model.h"

namespace ObelModel {

/// Tells the interpreter what it cannot find out by itself.
class ILHelper {
 public:
  /// Registers the delegate shapes and convertors, the model assembly's call bindings and adaptors, and the JSON
  /// redirection. Once for a domain, after its assembly is loaded and before any of its code runs.
  static void InitInterpreter(ScriptDomain& domain);
};

}  // namespace ObelModel
