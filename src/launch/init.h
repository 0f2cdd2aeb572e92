#pragma once

#include "engine/core/cancellation.h"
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

  void OnDestroyed() override;

  /// Never fails: an error ends the start-up, leaving up what has been reached, and is a failure of the launch road.
  Task<> StartAsync();
  /// The road fails when the entry has not returned and shown its first screen by the build setting
  /// "first_screen_deadline", in seconds of real time from its call, 60 by default.
  Task<> AwaitFirstScreenAsync(CancellationToken token);
  /// The first failure of the start-up is one of the launch road; later ones have nobody to tell.
  void Fail(std::string_view cause, const std::exception& error);
  void Fail(std::string_view cause, const std::exception_ptr& error);
  /// The set of resources on trial has passed once the script's entry has returned and a screen has loaded since it
  /// was called, in either order, unless the start-up has failed by then.
  void PassTrial();

  /// Listen from the entry's call until the first screen has loaded, or a scene has failed to load before it.
  Subscription _firstScreen;
  Subscription _firstScreenFailure;
  /// The failure of the first screen, which the entry has not told of yet.
  std::exception_ptr _firstScreenError;
  CancellationSource _firstScreenDeadline;
  bool _hasShownScreen = false;
  bool _hasEntryReturned = false;
  bool _hasFailed = false;
};

}  // namespace ObelModel
