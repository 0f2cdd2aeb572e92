/*
 * Holds the channel names as C strings with static storage, each spelled like its constant. Code
 * can use the constants directly, while the reflection sees them through `Describe`.
 */
#pragma once

#include "engine/core/ref.h"

namespace Nimbex::Vesk {

/// The names of the login, share, push, report and crash channels.
struct VeskChannel {
  static constexpr const char* Talzo = "Talzo";
  static constexpr const char* Zuvi = "Zuvi";
  static constexpr const char* Guest = "Guest";
  static constexpr const char* Facebook = "Facebook";
  static constexpr const char* GameCenter = "GameCenter";
  static constexpr const char* Google = "Google";
  static constexpr const char* Twitter = "Twitter";
  static constexpr const char* Apple = "Apple";
  static constexpr const char* Line = "Line";
  static constexpr const char* Zubb = "Zubb";
  static constexpr const char* Firebase = "Firebase";
  static constexpr const char* Adjust = "Adjust";
  static constexpr const char* AppsFlyer = "AppsFlyer";
  static constexpr const char* Glimr = "Glimr";
  static constexpr const char* Wirrel = "Wirrel";
  static constexpr const char* Quorl = "Quorl";

  // The definition lists the constants by hand, so a new one is published only once it is added
  // there too.
  static void Describe(Engine::TypeBuilder<VeskChannel>& type);
};

}  // namespace Nimbex::Vesk
