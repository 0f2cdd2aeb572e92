#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/game.h"
#include "support/engine_test.h"

namespace ObelModel {

/// An `EngineTest` in which the framework runs as it does after start-up: the running flag is set, the object
/// "Global" survives scene loads and forwards the frames to the event system, the framework's types are registered,
/// and the game is closed at shutdown. The content holds the sample's "resources". Link `obel_framework_support`.
class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest();

  /// Adds classes to the model assembly and registers it again, which drops the handlers of `RegisterEvent`.
  template <class... T>
  static void Register() {
    Game::EventSystem().Add(DLLType::Model, Assembly::Model().Add<T...>());
  }
  /// The same for a layer's function, such as `AddPresentationTypes`.
  static void Register(void (*addTypes)(Assembly&));

  /// Collects the runs of an event from now on, each as its arguments joined by commas.
  static std::shared_ptr<std::vector<std::string>> RecordEvent(const std::string& eventId);
};

}  // namespace ObelModel
