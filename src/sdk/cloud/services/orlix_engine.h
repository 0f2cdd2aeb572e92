#pragma once

#include <string>

#include "engine/core/callback.h"
#include "sdk/cloud/native/orlix.h"

/// The window of the customer-service robot. The callbacks go to native code as they are, which calls them on a thread
/// of its choosing; make them with `NativeCallback`.
namespace Nimbex::OrlixEngine {

void Show(const std::string& paramers);
void Close();

void SetURLCallback(OrlixURLCallback callback);
void SetOrlixShowCallback(OrlixShowCallback callback);
void SetOrlixCloseCallback(OrlixCloseCallback callback);

}  // namespace Nimbex::OrlixEngine

/// Passes the URLs that the robot hands out to the game, on the robot's thread.
namespace ObelModel::OrlxCallBack {

/// Replaces the earlier callback.
void Init(Engine::Action<const std::string&> callback);
void OrlxURL(const char* url);

}  // namespace ObelModel::OrlxCallBack
