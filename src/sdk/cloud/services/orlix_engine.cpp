/*
 * Hands the robot window's calls and callbacks to the native library, and routes its URLs to one
 * listener in the game. `Init` stores the listener and registers `OrlxURL`, which later raises the
 * stored event.
 */
#include "sdk/cloud/services/orlix_engine.h"

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/native/libraries.h"

namespace Nimbex::OrlixEngine {

void Show(const std::string& paramers) { ORLIX_ENTRY(Orlix_Show)(paramers.c_str()); }
void Close() { ORLIX_ENTRY(Orlix_Close)(); }

void SetURLCallback(OrlixURLCallback callback) { ORLIX_ENTRY(Orlix_SetURLCallback)(callback); }
void SetOrlixShowCallback(OrlixShowCallback callback) { ORLIX_ENTRY(Orlix_SetOrlixShowCallback)(callback); }
void SetOrlixCloseCallback(OrlixCloseCallback callback) { ORLIX_ENTRY(Orlix_SetOrlixCloseCallback)(callback); }

}  // namespace Nimbex::OrlixEngine

namespace ObelModel::OrlxCallBack {
namespace {

/// An event of at most one listener, since that may be replaced while the robot's thread raises it.
struct UrlListener {
  Engine::Event<const std::string&> Event;
};

}  // namespace

void Init(Engine::Action<const std::string&> callback) {
  auto& event = Engine::Global<UrlListener>::Get().Event;
  event.Clear();
  // The listener is in place before the native callback is registered, so the first URL already
  // finds it.
  event.Add(std::move(callback));
  Nimbex::OrlixEngine::SetURLCallback(Nimbex::NativeCallback<OrlxURL>);
}

void OrlxURL(const char* url) {
  // `Find` may give null, and the URL is then dropped. The native text is converted before the
  // listener sees it.
  if (const auto* listener = Engine::Global<UrlListener>::Find()) listener->Event(Nimbex::ReceivedText(url));
}

}  // namespace ObelModel::OrlxCallBack
