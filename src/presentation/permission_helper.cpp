/*
 * Requests a device permission from a detached coroutine, so the caller does not wait; the current
 * grant and a stored flag decide whether the player is asked.
 */
#include "presentation/permission_helper.h"

#include "engine/device/permissions.h"
#include "engine/device/preferences.h"
#include "framework/log.h"
#include "presentation/ui_utils.h"

namespace ObelModel {
namespace {

constexpr std::string_view ReadPhoneState = "android.permission.READ_PHONE_STATE";
constexpr std::string_view AskedPreference = "RequestedPermission_RPS";

Task<> AskOnce(std::string hint) {
  Log::Info("request permission");
  if (Permissions::IsGranted(ReadPhoneState) || Preferences::GetInt(AskedPreference) != 0) co_return;
  if (!hint.empty()) co_await UIUtils::PopupTopHint(hint);
  Permissions::Request(ReadPhoneState);
  // Stored only after the request, so if the program ends while the hint is open, the next start
  // can still ask.
  Preferences::SetInt(AskedPreference, 1);
}

}  // namespace

void PermissionHelper::RequestReadPhoneState(std::string hint) { AskOnce(std::move(hint)).Detach(); }

void PermissionHelper::Describe(TypeBuilder<PermissionHelper>& type) {
  type.Static("RequestReadPhoneState", &RequestReadPhoneState);
}

}  // namespace ObelModel
