#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/model.h"

namespace ObelModel {

/// The folders and files that the game keeps its resources in.
class PathHelper {
 public:
  /// On a phone the product's folder in the persistent data, elsewhere the streaming assets.
  static std::string AppHotfixResPath();
  static std::string AppResPath();
  static std::string AppResPath4Web() { return AppResPath(); }
  /// The file of the latest screenshot. Its folder is made when it is missing.
  static std::string Screenshot();

  static void Describe(TypeBuilder<PathHelper>& type);
};

}  // namespace ObelModel
