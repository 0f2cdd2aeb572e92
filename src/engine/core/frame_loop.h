#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"

namespace Engine {

/// The places where the engine's own modules work, in the order of a frame.
enum class FramePhase {
  Input,     ///< before any behaviour
  Physics,   ///< once per physics step, after the behaviours' `OnPhysicsStep`
  Timeline,  ///< after `OnFrame` and the resumed tasks
  Animation,
  Tween,
  Layout,  ///< after `OnLateFrame`
  Render,  ///< before the end-of-frame waits and the destruction of objects
};

/// How modules and other threads get their work into the frame that the `Application` runs.
class FrameLoop {
 public:
  /// Runs `work` in every frame until the subscription ends. What it throws is logged.
  static Subscription Subscribe(FramePhase phase, Action<> work);
  /// Runs `work` at the start of the next frame. Safe on any thread.
  static void Post(std::function<void()> work);
  static bool IsMainThread();

 private:
  friend class Application;

  static void Run(FramePhase phase);
  static void RunPosted();
};

/// Where code that finishes on some other thread hands its follow-up work.
class SynchronizationContext {
 public:
  virtual ~SynchronizationContext() = default;

  virtual void Post(std::function<void()> work) = 0;

  /// Null until one is installed.
  static std::shared_ptr<SynchronizationContext> Current();
  static void SetCurrent(std::shared_ptr<SynchronizationContext> context);
};

/// Brings the work to the frame loop.
class MainThreadContext final : public SynchronizationContext {
 public:
  void Post(std::function<void()> work) override { FrameLoop::Post(std::move(work)); }
};

}  // namespace Engine
