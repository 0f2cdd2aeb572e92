#include "launch/launch_road.h"

#include "engine/assets/catalogue.h"
#include "engine/assets/content.h"
#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/core/waits.h"
#include "engine/device/build_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "launch/init.h"
#include "launch/update/ui_ferow_popup.h"
#include "sdk/cloud/update/manager/ferrow_strings.h"
#include "sdk/cloud/update/sets/resource_sets.h"

namespace ObelModel {
namespace {

void Log(std::string_view cause, std::string_view code, std::string_view detail) {
  Console::Error(Format("The launch failed at {0}, code {1}: {2}", cause, code, detail));
}

/// What the system said of a failed file operation, where it said something.
std::error_code ReasonOf(const std::exception& error) {
  if (const auto* failure = dynamic_cast<const IoError*>(&error)) return failure->Reason;
  if (const auto* failure = dynamic_cast<const std::system_error*>(&error)) return failure->code();
  return {};
}

/// The update service's words for a failure: a full disk, another failure of the system, or any other.
UbrelMobile::error_type KindOf(const std::exception& error) {
  const std::error_code reason = ReasonOf(error);
  if (reason == std::errc::no_space_on_device || reason.value() == EDQUOT) {
    return UbrelMobile::error_type_device_hasno_space;
  }
  return reason ? UbrelMobile::error_type_other_system_error : UbrelMobile::error_type_init;
}

std::string TextOf(UbrelMobile::error_type kind) { return Nimbex::FerrowErrorString().GetUpdateErrorString(kind); }

/// The dialog belongs to the first scene; once that has gone, the console line is all that is left. Its parent
/// "UpdateUIRoot" is hidden when the updates are skipped.
void Ask(const std::string& text, Action<> retry) {
  std::vector<Ref<UIFerowPopup>> dialogs;
  World::Get().ForEachRoot([&](const SceneObject& root) {
    for (const Ref<UIFerowPopup>& dialog : root.GetBehavioursInChildren<UIFerowPopup>()) dialogs.push_back(dialog);
  });
  if (dialogs.empty()) return;
  dialogs.front()->Owner().Parent()->SetActive(true);
  UIFerowPopup::Popup("更新错误", text + "\n是否重试？", std::move(retry), &Application::Quit);
}

/// Waits a frame first: the dialog's callback, in which the retry was chosen, may not replace the scene.
Task<> RestartAsync() {
  co_await NextFrame();
  if (const Ref<SceneObject> global = SceneObject::Find("Global")) {
    if (const Ref<Init> init = global->GetBehaviour<Init>()) {
      global->Destroy();
      init->Close();
      // The start-up keeps its object across scenes; it goes at the end of this frame.
      co_await NextFrame();
    }
  }
  LaunchRoad::Begin();
}

}  // namespace

void LaunchRoad::Begin() {
  // Until the resource update has ended, only the packed content is read, so no pack can keep the next from coming.
  Content::UseInstalled({}, {});
  Catalogue::LoadScene(BuildSettings::Text("first_scene", "Launch"));
}

void LaunchRoad::Fail(std::string_view cause, std::string_view code, std::string_view detail, std::string text) {
  Log(cause, code, detail);
  // A start on trial that fails on the road fails its trial, whatever the cause.
  Guarded([] { Nimbex::ResourceSets::OfThisDevice().FailTrial(); });
  Ask(text.empty() ? TextOf(UbrelMobile::error_type_init) : text, &LaunchRoad::Restart);
}

void LaunchRoad::Fail(std::string_view cause, const std::exception& error, std::string text) {
  Fail(cause, ErrorKind(error), error.what(), text.empty() ? TextOf(KindOf(error)) : std::move(text));
}

void LaunchRoad::Fail(std::string_view cause, uint32_t code, const std::string& text, Action<> retry) {
  Log(cause, std::to_string(code), text);
  Ask(text, std::move(retry));
}

void LaunchRoad::Restart() { RestartAsync().Detach(); }

}  // namespace ObelModel
