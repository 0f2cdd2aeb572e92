#include "sdk/cloud/update/bridge/ferrow_function.h"

#include "engine/core/text.h"

namespace Nimbex {
namespace {

using Answer = std::optional<std::string>;
using Engine::JavaObject;

Engine::JavaClass UpdateClass() { return Engine::JavaClass("com.morlava.nimbex.ferrow.CuUbrelMobile"); }

Answer Ask(std::string_view method, const auto&... arguments) {
  const auto answer = UpdateClass().CallStatic<Answer>(method, arguments...);
  return answer == "error" ? std::nullopt : answer;
}

Answer AskWithContext(std::string_view method) {
  const JavaObject context = FerrowFunction::ApplicationContext();
  return context ? Ask(method, context) : std::nullopt;
}

Answer ExpansionFile(bool isMain) {
  const Answer versionCode = FerrowFunction::GetCurrentVersionCode();
  const Answer bundleId = FerrowFunction::GetCurrentBundleId();
  if (!versionCode || !bundleId) return std::nullopt;
  return Engine::Format("{0}/{1}.{2}.{3}.obb", FerrowFunction::GetCurrentVersionObbPath().value_or(""),
                        isMain ? "main" : "patch", *versionCode, *bundleId);
}

}  // namespace

Answer FerrowFunction::GetCurrentVersionApkPath() { return AskWithContext("GetApkAbsPath"); }
Answer FerrowFunction::GetCurrentVersionObbPath() { return AskWithContext("GetObbAbsPath"); }
Answer FerrowFunction::GetCurrentVersionCode() { return AskWithContext("getVersionCode"); }
Answer FerrowFunction::GetCurrentBundleId() { return AskWithContext("getBundleId"); }
Answer FerrowFunction::GetCurrentSDCardPath() { return Ask("GetSDCardPath"); }

Answer FerrowFunction::GetFirstExtractQuffPath(bool bFirst_source_in_apk, bool bObb_type) {
  const Answer package = bFirst_source_in_apk ? GetCurrentVersionApkPath() : ExpansionFile(bObb_type);
  if (!package) return std::nullopt;
  return "apk://" + *package + "?assets/first_source.png";
}

JavaObject FerrowFunction::ApplicationContext() {
  const JavaObject activity = Engine::Java::CurrentActivity();
  return activity ? activity.Call<JavaObject>("getApplicationContext") : JavaObject();
}

int FerrowFunction::InstallApk(const std::string& path, const JavaObject& context) {
  return UpdateClass().CallStatic<int>("installAPK", path, context);
}

}  // namespace Nimbex
