#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/game.h"
#include "launch/host/static_methods.h"

namespace ObelModel {

/// The script host: it loads the hot-update assembly, calls its entry, and holds the actions that the script sets.
class Hotfix final : public Object {
 public:
  /// Null until both files have been decrypted.
  std::shared_ptr<ScriptDomain> appDomain;
  /// The decrypted image and symbols.
  Bytes dllStream;
  Bytes pdbStream;
  /// The entry and the script's classes; neither is there unless the load has succeeded.
  std::unique_ptr<IStaticMethod> start;
  std::optional<std::vector<const Type*>> hotfixTypes;

  /// `Init` runs these. The script may set, replace or clear them at any time.
  Action<> Update;
  Action<> LateUpdate;
  Action<> OnApplicationQuit;
  Action<bool> OnApplicationFocus;
  Action<bool> OnApplicationPause;

  /// Never fails: a failure, such as an image that does not decrypt, is a failure of the launch road. The player is
  /// told "Nice Try" of a bad image, which includes one that was not signed for the build setting "script_public_key".
  Task<> LoadHotfixAssembly();
  /// Makes the interpreter's registrations and runs the entry, once, after a load that succeeded. Completes when the
  /// entry has returned, after its waits, and fails with what it raised.
  Task<> GotoHotfix();

  const std::optional<std::vector<const Type*>>& GetHotfixTypes() const { return hotfixTypes; }
  /// The script's classes, for the script to register with `EventSystem::Add` under `DLLType::Hotfix`. It runs the
  /// files that have not run yet, so that every class carries its attributes. Throws `NullReferenceError` before a
  /// load.
  Assembly& GetHotfixAssembly() const { return Require(appDomain).DeclaredAssembly(); }

  static void Describe(TypeBuilder<Hotfix>& type);
};

namespace Game {

/// Made on first use and forgotten by `Close`.
ObelModel::Hotfix& Hotfix();

}  // namespace Game
}  // namespace ObelModel
