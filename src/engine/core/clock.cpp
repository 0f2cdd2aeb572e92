/*
 * Keeps game time and real time, both of which advance only in `BeginFrame`. Physics time follows
 * game time in fixed steps: after a frame begins, `NextPhysicsStep` is called until it returns
 * false. The machine clock stands apart and can be replaced.
 */
#include "engine/core/clock.h"

#include "engine/core/global.h"
#include "engine/core/reflection.h"

namespace Engine {
namespace {

constexpr int DefaultFrameRate = 60;

struct ClockState {
  const std::chrono::system_clock::time_point Start = std::chrono::system_clock::now();
  // Atomic because `UtcNow` reads it from other threads.
  std::atomic<double> RealTime = 0;
  double Time = 0;
  // Never ahead of `Time`; what is left between them carries over to the next frame.
  double PhysicsTime = 0;
  float Delta = 0;
  float RealDelta = 0;
  float Scale = 1;
  bool InPhysicsStep = false;
  int64_t FrameCount = 0;
  int TargetFrameRate = DefaultFrameRate;
  /// Empty for the steady clock.
  std::function<Seconds()> MachineClock;
};

ClockState& State() { return Global<ClockState>::Get(); }

}  // namespace

double Clock::Time() { return State().Time; }
double Clock::RealTime() { return State().RealTime; }
float Clock::Delta() { return State().InPhysicsStep ? PhysicsStep : State().Delta; }
float Clock::RealDelta() { return State().RealDelta; }
int64_t Clock::FrameCount() { return State().FrameCount; }
float Clock::Scale() { return State().Scale; }
// Keeps the scale within 0 to 100; 0 stops game time while real time goes on.
void Clock::SetScale(float scale) { State().Scale = scale > 0 ? std::min(scale, 100.0f) : 0; }
int Clock::TargetFrameRate() { return State().TargetFrameRate; }
void Clock::SetTargetFrameRate(int rate) { State().TargetFrameRate = rate > 0 ? rate : DefaultFrameRate; }

std::chrono::system_clock::time_point Clock::UtcNow() {
  // Start plus the real time of the frames so far, so it stands still within a frame and ignores
  // later changes to the system's clock.
  return State().Start + std::chrono::round<std::chrono::system_clock::duration>(Seconds(RealTime()));
}

Seconds Clock::MachineTime() {
  const auto& read = State().MachineClock;
  return read ? read() : Seconds(std::chrono::steady_clock::now().time_since_epoch());
}

void Clock::SetMachineClock(std::function<Seconds()> read) { State().MachineClock = std::move(read); }

void Clock::BeginFrame(Seconds realDelta) {
  ClockState& state = State();
  // The limit applies before the scale: a frame of 2 s at scale 0.5 adds about 0.167 s of game
  // time, yet the full 2 s of real time.
  const double delta = std::min(realDelta.count(), LongestFrame) * state.Scale;
  state.RealTime += realDelta.count();
  state.RealDelta = static_cast<float>(realDelta.count());
  state.Time += delta;
  state.Delta = static_cast<float>(delta);
  ++state.FrameCount;
}

bool Clock::NextPhysicsStep() {
  ClockState& state = State();
  // With `PhysicsTime` at 0 and `Time` at 0.05, two steps run and about 0.01 s is left over. The
  // final false result also matters because it switches `Delta` back to the frame's length.
  state.InPhysicsStep = state.PhysicsTime + PhysicsStep <= state.Time;
  if (state.InPhysicsStep) state.PhysicsTime += PhysicsStep;
  return state.InPhysicsStep;
}

void Clock::Describe(TypeBuilder<Clock>& type) {
  type.StaticProperty("Time", &Time)
      .StaticProperty("RealTime", &RealTime)
      .StaticProperty("Delta", &Delta)
      .StaticProperty("RealDelta", &RealDelta)
      .StaticProperty("FrameCount", &FrameCount)
      .StaticProperty("Scale", &Scale, &SetScale);
}

}  // namespace Engine
