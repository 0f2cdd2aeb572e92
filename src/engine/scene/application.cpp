/*
 * Takes one run of the engine from setup to teardown. The constructor touches the process-wide
 * slots in a fixed order, `RunFrame` leads the clock, the waits, the world and the frame loop
 * through a frame, and the destructor announces the end before it destroys the objects. Focus,
 * pause and the wish to quit share one `Lifecycle` slot.
 */
#include "engine/scene/application.h"

#include <cstdlib>

#include "engine/core/assembly.h"
#include "engine/core/frame_loop.h"
#include "engine/core/waits.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct Lifecycle {
  bool HasFocus = true;
  bool IsPaused = false;
  // Atomic, so that a read on one thread may overlap a write on another.
  std::atomic<bool> IsQuitRequested = false;
};

[[noreturn]] void ReportAndAbort() {
  try {
    // Rethrowing gives the catch clauses the error's type. Without a current exception nothing is
    // reported and the abort follows directly.
    if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
  } catch (const std::exception& error) {
    Console::ReportUnhandled(error);
  } catch (...) {
    Console::ReportUnhandled(Error("An object that is no exception was thrown."));
  }
  std::abort();
}

}  // namespace

Application::Application(DeviceSetup setup) : _outerTerminateHandler(std::set_terminate(&ReportAndAbort)) {
  // The first slots are the last to go, so all others can rely on them to the end.
  Console::Stream();
  FrameLoop::IsMainThread();
  Clock::Time();
  Assembly::Model();
  Device::SetUp(std::move(setup));
  World::Get();
}

Application::~Application() {
  World& world = World::Get();
  // Must precede `DestroyAll`, after which no behaviour is left running to hear it.
  world.ForEachRunning([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
  world.DestroyAll();
  Detail::TaskState::EndWaitingRoutines(false);
  std::set_terminate(_outerTerminateHandler);
}

void Application::RunFrame(Seconds realDelta) {
  World& world = World::Get();
  Clock::BeginFrame(realDelta);
  Waits::BeginFrame();
  FrameLoop::RunPosted();
  FrameLoop::Run(FramePhase::Input);

  world.StartNewBehaviours();
  // May make no pass or several in one frame, as the clock decides.
  while (Clock::NextPhysicsStep()) {
    world.RunCallback(FrameCallback::PhysicsStep);
    FrameLoop::Run(FramePhase::Physics);
  }
  world.RunCallback(FrameCallback::Frame);
  Waits::ResumeDue();
  for (const FramePhase phase : {FramePhase::Timeline, FramePhase::Animation, FramePhase::Tween}) FrameLoop::Run(phase);
  world.RunCallback(FrameCallback::LateFrame);

  FrameLoop::Run(FramePhase::Layout);
  FrameLoop::Run(FramePhase::Render);
  Waits::ResumeEndOfFrame();
  // Comes last, so that whatever was doomed during the frame stays whole through layout and
  // drawing.
  world.DestroyDoomed();
}

void Application::SetFocus(bool hasFocus) {
  // Stores the new state and compares the old one. `HasFocus` starts as true, so a first
  // `SetFocus(true)` calls nobody.
  if (std::exchange(Global<Lifecycle>::Get().HasFocus, hasFocus) == hasFocus) return;
  World::Get().ForEachRunning([hasFocus](Behaviour& behaviour) { behaviour.OnAppFocus(hasFocus); });
}

void Application::SetPaused(bool isPaused) {
  if (std::exchange(Global<Lifecycle>::Get().IsPaused, isPaused) == isPaused) return;
  World::Get().ForEachRunning([isPaused](Behaviour& behaviour) { behaviour.OnAppPause(isPaused); });
}

void Application::Quit() { Global<Lifecycle>::Get().IsQuitRequested = true; }

bool Application::IsQuitRequested() { return Global<Lifecycle>::Get().IsQuitRequested; }

void Application::SetMachineClock(std::function<Seconds()> read) { Clock::SetMachineClock(std::move(read)); }

void Application::Describe(TypeBuilder<Application>& type) { type.Static("Quit", &Quit); }

}  // namespace Engine
