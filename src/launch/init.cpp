/*
 * Brings the framework up in one coroutine, calls the script's entry and decides whether the start
 * has succeeded. The entry's return, the first scene event and the deadline can come in different
 * orders, so flags record what has happened and the later event settles the outcome. Success ends
 * in `PassTrial` and failure in `Fail`, and both stop the deadline. Afterwards the engine's events
 * go to whatever actions the script has set.
 */
#include "launch/init.h"

#include "engine/assets/catalogue.h"
#include "engine/core/frame_loop.h"
#include "engine/core/text.h"
#include "engine/core/waits.h"
#include "engine/device/build_settings.h"
#include "engine/device/device.h"
#include "framework/app/game_server_config.h"
#include "framework/async/timer_component.h"
#include "framework/launch_state.h"
#include "framework/log.h"
#include "launch/host/hotfix.h"
#include "launch/launch_road.h"
#include "presentation/assets/addressable_component.h"
#include "presentation/assets/atlas_component.h"
#include "presentation/audio/music_component.h"
#include "presentation/reddot/reddot_component.h"
#include "presentation/sharing/capture_screenshot_component.h"
#include "presentation/windows/ui_component.h"
#include "sdk/account/vesk.h"
#include "sdk/cloud/update/sets/resource_sets.h"

namespace ObelModel {
namespace {

// The script's actions may still be empty, as frames can arrive before the hot-update assembly has
// loaded.
template <class... Arguments>
void RunIfSet(const Action<Arguments...>& action, Arguments... arguments) {
  if (action) action(arguments...);
}

// The fold over the comma adds the components strictly from left to right, so the order of the
// template arguments is the order of creation.
template <class... Services>
void AddToRootScene() {
  (Require(Game::Scene()).AddComponent<Services>(), ...);
}

}  // namespace

bool Init::IsRunning() { return LaunchState::Get().IsRunning; }

void Init::OnCreated() {
  LaunchState::Get().IsRunning = true;
  Nimbex::Vesk::Vesk::SetDebug(Device::IsDebugBuild());
  StartAsync().Detach();
}

Task<> Init::StartAsync() {
  // Names the stage for the `catch` below, and moves on once the script has loaded.
  std::string_view cause = "the start-up";
  try {
    co_await GameServerConfigHelper::GetConfig();
    SynchronizationContext::SetCurrent(std::make_shared<MainThreadContext>());
    // Without this, loading the first screen's scene would take this object away with the old one.
    Owner().KeepAcrossScenes();

    Game::EventSystem().Add(DLLType::Model, Assembly::Model());
    AddToRootScene<TimerComponent, ReddotComponent, CaptureScreenshotComponent, AtlasComponent, AddressableComponent,
                   UIComponent, MusicComponent>();
    Log::Debug("Client version is newest.");

    co_await Game::Hotfix().LoadHotfixAssembly();
    if (!Game::Hotfix().start) co_return;  // The load has reported its failure.
    cause = "the script's entry";
    // Subscribed before the entry is called, since its screen may load before it returns.
    // Whichever scene event comes first drops both subscriptions, so later scenes do not count.
    _firstScreen = Catalogue::SceneLoaded().Subscribe([this](const LoadedScene&) {
      _firstScreen.Reset();
      _firstScreenFailure.Reset();
      _hasShownScreen = true;
      // Passes here when the screen comes after the entry's return; a screen that came earlier is
      // picked up after the `co_await` below.
      if (_hasEntryReturned) PassTrial();
    });
    _firstScreenFailure =
        Catalogue::SceneFailed().Subscribe([this](const std::string&, const std::exception_ptr& error) {
          _firstScreen.Reset();
          _firstScreenFailure.Reset();
          // An entry that awaits its first screen tells of the failure itself, once it has put away what it showed.
          _firstScreenError = error;
          if (_hasEntryReturned) Fail("the first screen", error);
        });
    // Runs beside the entry rather than being awaited, so that it can also end an entry that never
    // returns.
    AwaitFirstScreenAsync(_firstScreenDeadline.Token()).Detach();
    co_await Game::Hotfix().GotoHotfix();
    _hasEntryReturned = true;
    if (_firstScreenError) Fail("the first screen", _firstScreenError);
    if (_hasShownScreen) PassTrial();
  } catch (const std::exception& error) {
    Fail(cause, error);
  }
}

Task<> Init::AwaitFirstScreenAsync(CancellationToken token) {
  const int64_t deadline = BuildSettings::Integer("first_screen_deadline", 60);
  try {
    co_await RealDelay(Seconds(deadline), token);
  } catch (const OperationCancelled&) {
    co_return;
  }
  // Reached when the entry is still waiting although its screen has failed: the recorded error
  // says more than a timeout would.
  if (_firstScreenError) {
    Fail("the first screen", _firstScreenError);
  } else {
    Fail("the script's entry",
         TimeoutError(Format("It has not reached its first screen within {0} seconds.", deadline)));
  }
}

void Init::Fail(std::string_view cause, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& thrown) {
    Fail(cause, thrown);
  }
}

// The exchange marks the failure and tells whether there was one before, so a deadline that
// expires after another failure reports nothing.
void Init::Fail(std::string_view cause, const std::exception& error) {
  // A start-up that the launch road has already left behind has nobody to tell.
  if (IsDestroyed() || std::exchange(_hasFailed, true)) return;
  _firstScreenDeadline.Cancel();
  LaunchRoad::Fail(cause, error);
}

void Init::PassTrial() {
  // A screen that loads after the failure, say at 61 seconds with a deadline of 60, no longer
  // confirms the trial.
  if (_hasFailed) return;
  _firstScreenDeadline.Cancel();
  Guarded([] { Nimbex::ResourceSets::OfThisDevice().ConfirmTrial(); });
}

void Init::OnDestroyed() { _firstScreenDeadline.Cancel(); }

void Init::OnFrame() {
  RunIfSet(Game::Hotfix().Update);
  Game::EventSystem().Update();
}

void Init::OnLateFrame() {
  RunIfSet(Game::Hotfix().LateUpdate);
  Game::EventSystem().LateUpdate();
}

void Init::OnAppFocus(bool hasFocus) { RunIfSet(Game::Hotfix().OnApplicationFocus, hasFocus); }

void Init::OnAppPause(bool isPaused) { RunIfSet(Game::Hotfix().OnApplicationPause, isPaused); }

void Init::OnAppQuit() {
  // A quit is no verdict on the resources on trial.
  Guarded([] { Nimbex::ResourceSets::OfThisDevice().PauseTrial(); });
  Close();
}

void Init::Close() {
  RunIfSet(Game::Hotfix().OnApplicationQuit);
  Game::Close();
}

void Init::Describe(TypeBuilder<Init>& type) { type.Base<Behaviour>(); }

}  // namespace ObelModel
