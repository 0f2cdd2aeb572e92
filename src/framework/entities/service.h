#pragma once

#include <memory>

#include "engine/core/global.h"
#include "engine/core/ref.h"
#include "framework/model.h"

namespace ObelModel {

/// The slot behind the static `Instance` of a component class that serves the whole game.
template <class T>
struct Service {
  std::shared_ptr<T> Component;

  static std::shared_ptr<T>& Instance() { return Global<Service>::Get().Component; }
};

}  // namespace ObelModel
