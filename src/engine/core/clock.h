#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

template <class T>
class TypeBuilder;

using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::milliseconds;

/// The application's time. It moves only when a frame begins, so a test that steps frames decides what time it is.
/// Game time is scaled by `Scale`; real time is not. All figures are seconds. Main thread only, but for `UtcNow`.
class Clock {
 public:
  /// The length of one physics step.
  static constexpr float PhysicsStep = 0.02f;
  /// A longer frame (a stall, a return from the background) counts as this much game time.
  static constexpr double LongestFrame = 1.0 / 3;

  /// Game time and real time since the application started.
  static double Time();
  static double RealTime();
  /// The current frame's length; during a physics step `Delta` is the step's.
  static float Delta();
  static float RealDelta();
  static int64_t FrameCount();
  static std::chrono::system_clock::time_point UtcNow();
  /// The machine's time, which unlike the others passes within a frame as well: for a budget of work in a frame,
  /// never for what the game shows. Its zero is arbitrary.
  static Seconds MachineTime();

  static float Scale();
  /// Takes effect with the next frame. Negative values count as 0.
  static void SetScale(float scale);

  /// Frames per second that a paced run aims for: 60 at first, and again for values below 1.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);

  static void Describe(TypeBuilder<Clock>& type);

 private:
  friend class Application;

  static void BeginFrame(Seconds realDelta);
  static void SetMachineClock(std::function<Seconds()> read);
  /// True while another physics step is due in this frame.
  static bool NextPhysicsStep();
};

}  // namespace Engine
