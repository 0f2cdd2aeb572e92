#pragma once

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

  /// Ends the game as quitting does: the script's quit action, then `Game::Close`. The player's data stays.
  void Close();

  static void Describe(TypeBuilder<Init>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnAppFocus(bool hasFocus) override;
  void OnAppPause(bool isPaused) override;
  void OnAppQuit() override;

  /// Never fails: an error ends the start-up, leaving up what has been reached, and is a failure of the launch road.
  Task<> StartAsync();
};

}  // namespace ObelModel
