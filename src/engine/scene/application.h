#pragma once

#include <exception>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/device/device.h"

namespace Engine {

/// One run of the engine: it owns all process-wide state and runs the frames. The thread that makes it is the main
/// thread. Whoever makes it decides when frames happen and how long they are.
class Application {
 public:
  explicit Application(DeviceSetup setup);
  /// Delivers the quit callbacks, destroys every object and waiting task, then the `Global` slots.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// Runs one frame that lasts `realDelta`: posted work, input, start callbacks, physics steps, `OnFrame`, resumed
  /// tasks, timelines, animation, tweens, `OnLateFrame`, layout, drawing, end-of-frame waits, destruction.
  void RunFrame(Seconds realDelta);

  /// Tell the running behaviours, when the state changes.
  static void SetFocus(bool hasFocus);
  static void SetPaused(bool isPaused);

  /// Asks the owner of the application to end it after the current frame.
  static void Quit();
  static bool IsQuitRequested();

  /// Where `Clock::MachineTime` is read for the rest of the run, in place of the steady clock: whoever steps the frames
  /// by hand can also decide how long the work in them takes.
  static void SetMachineClock(std::function<Seconds()> read);

  static void Describe(TypeBuilder<Application>& type);

 private:
  GlobalScope _globals;
  std::terminate_handler _outerTerminateHandler;
};

}  // namespace Engine
