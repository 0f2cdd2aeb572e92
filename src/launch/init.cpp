#include "launch/init.h"

#include "engine/core/frame_loop.h"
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

namespace ObelModel {
namespace {

template <class... Arguments>
void RunIfSet(const Action<Arguments...>& action, Arguments... arguments) {
  if (action) action(arguments...);
}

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
  std::string_view cause = "the start-up";
  try {
    co_await GameServerConfigHelper::GetConfig();
    SynchronizationContext::SetCurrent(std::make_shared<MainThreadContext>());
    Owner().KeepAcrossScenes();

    Game::EventSystem().Add(DLLType::Model, Assembly::Model());
    AddToRootScene<TimerComponent, ReddotComponent, CaptureScreenshotComponent, AtlasComponent, AddressableComponent,
                   UIComponent, MusicComponent>();
    Log::Debug("Client version is newest.");

    co_await Game::Hotfix().LoadHotfixAssembly();
    if (!Game::Hotfix().start) co_return;  // The load has reported its failure.
    cause = "the script's entry";
    co_await Game::Hotfix().GotoHotfix();
  } catch (const std::exception& error) {
    // A start-up that the launch road has already left behind has nobody to tell.
    if (!IsDestroyed()) LaunchRoad::Fail(cause, error);
  }
}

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

void Init::OnAppQuit() { Close(); }

void Init::Close() {
  RunIfSet(Game::Hotfix().OnApplicationQuit);
  Game::Close();
}

void Init::Describe(TypeBuilder<Init>& type) { type.Base<Behaviour>(); }

}  // namespace ObelModel
