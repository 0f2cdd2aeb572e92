#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "sdk/account/bridge/texts.h"

namespace Nimbex::Vesk {

struct VeskLoginRet;

/// One result as the SDK sent it. The id need not be a `VeskMethodNameID`.
struct RetArgsWrapper {
  int32_t MethodId = 0;
  std::string RetJson;
};

/// Receives the SDK's results, on any thread, and hands them to their modules on the main thread, one a frame and
/// in the order of their arrival. The queue outlives the behaviour.
class VeskMessageCenter final : public Behaviour {
 public:
  /// The behaviour on the lasting object "VeskMessageCenter", which is made when there is none.
  static Ref<VeskMessageCenter> Instance();

  /// Lets the adapter call `OnVeskRet` until the application quits.
  void Init();

  /// Queues a result. The crash callbacks, calls from a web page and shortened URLs are instead dispatched inside
  /// the call; only the crash callbacks have an answer.
  static std::string OnVeskRet(int32_t methodId, std::string ret);
  /// The two messages that the SDK sends to the object: "<id>@&@<json>" in Base64, and the same in plain.
  void OnVeskMessage(std::string_view result);
  void OnWakeLogin(std::string_view result);

  /// Hands a result to the module that owns its id, if any does.
  static void ParaseDelegate(const RetArgsWrapper& result);
  static std::string SynchronousDelegate(const RetArgsWrapper& result);

  std::shared_ptr<VeskLoginRet> GetWakeUpLoginRet();
  void ClearWakeUpLoginRet();

  static void Describe(TypeBuilder<VeskMessageCenter>& type);

 private:
  void OnFrame() override;
  void OnAppQuit() override;
};

}  // namespace Nimbex::Vesk
