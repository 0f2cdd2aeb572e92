#include "launch/host/hotfix.h"

#include "engine/assets/asset.h"
#include "engine/assets/catalogue.h"
#include "engine/device/build_settings.h"
#include "framework/log.h"
#include "launch/host/aes_helper.h"
#include "launch/host/il_helper.h"
#include "launch/launch_road.h"

namespace ObelModel {
namespace {

/// Not a member, so that a wait of the entry does not keep the host, and with it the domain, after `Game::Close`.
Task<> Returned(Value entry) {
  if (entry.Kind() == TypeKind::Task) co_await entry.As<Value::Operation>();
}

}  // namespace

Task<> Hotfix::LoadHotfixAssembly() {
  try {
    const auto dllAsset = co_await Catalogue::LoadAsync<TextAsset>("Hotfix.dll");
    const auto pdbAsset = co_await Catalogue::LoadAsync<TextAsset>("Hotfix.pdb");
    Bytes image = AESHelper::AESDecrypt(dllAsset->Data);
    Bytes symbols = AESHelper::AESDecrypt(pdbAsset->Data);
    Log::Debug("The client runs the hot-update assembly in the interpreter.");

    appDomain = std::make_shared<ScriptDomain>();
    dllStream = std::move(image);
    pdbStream = std::move(symbols);
    appDomain->LoadAssembly(dllStream, pdbStream, Base64Decode(BuildSettings::Text("script_public_key")));
    start = std::make_unique<ILStaticMethod>(appDomain, "ObelHotfix.Init", "Start", 0);
    hotfixTypes = appDomain->LoadedTypes();
  } catch (const BadImageError& error) {
    LaunchRoad::Fail("the script image", error, "Nice Try");
  } catch (const std::exception& error) {
    LaunchRoad::Fail("the script image", error);
  }
}

Task<> Hotfix::GotoHotfix() {
  const auto alive = shared_from_this();  // The entry may close the game.
  ILHelper::InitInterpreter(Require(appDomain));
  return Returned(Require(start).Run());
}

void Hotfix::Describe(TypeBuilder<Hotfix>& type) {
  type.Base<Object>()
      .Property("Update", &Hotfix::Update)
      .Property("LateUpdate", &Hotfix::LateUpdate)
      .Property("OnApplicationQuit", &Hotfix::OnApplicationQuit)
      .Property("OnApplicationFocus", &Hotfix::OnApplicationFocus)
      .Property("OnApplicationPause", &Hotfix::OnApplicationPause)
      .Method("GetHotfixTypes", &Hotfix::GetHotfixTypes)
      .Method("GetHotfixAssembly", &Hotfix::GetHotfixAssembly);
}

Hotfix& Game::Hotfix() {
  std::shared_ptr<Object>& slot = HotfixSlot();
  if (!slot) slot = New<ObelModel::Hotfix>();
  return dynamic_cast<ObelModel::Hotfix&>(*slot);
}

}  // namespace ObelModel
