#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/behaviour.h"
#include "framework/model.h"

namespace ObelModel {

/// Boots the framework and hands the game over to the hot-update assembly. The update screens add it to the object
/// "Global"; from then on it carries the engine's frame and application events to the script and the event system.
class Init final : public Behaviour {
 public:
  /// True from the creation of the first `Init` on, also after the game has been closed.
  static bool IsRunning();

  static void Describe(TypeBuilder<Init>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnAppFocus(bool hasFocus) override;
  void OnAppPause(bool isPaused) override;
  void OnAppQuit() override;

  /// Never fails: an error is logged and ends the start-up, leaving up what has been reached.
  Task<> StartAsync();
  /// The set of resources on trial has passed once the entry has returned and the first screen after it has loaded.
  void ConfirmResourcesOnNextScene();

  /// Set from the entry's return until the next scene has loaded.
  Subscription _nextScene;
};

}  // namespace ObelModel
