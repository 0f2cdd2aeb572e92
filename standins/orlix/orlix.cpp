// The customer-service robot, whose window is a line on the console. It has nothing to say but the "url" member of the
// JSON parameters that it is shown with, which it hands out at once. Callbacks run inside the call that causes them.

#include "sdk/cloud/native/orlix.h"

#include <utility>

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/json.h"
#include "standins/host/host.h"

using namespace Engine;

namespace {

struct Robot {
  bool IsOpen = false;
  OrlixURLCallback OnUrl = nullptr;
  OrlixShowCallback OnShow = nullptr;
  OrlixCloseCallback OnClose = nullptr;
};

Robot& State() { return Global<Robot>::Get(); }

std::string UrlIn(const char* parameters) {
  try {
    return Json::Parse(parameters ? parameters : "")["url"].AsText();
  } catch (const FormatError&) {
    return {};
  }
}

}  // namespace

void Orlix_Show(const char* parameters) {
  StandIns::Host::Entry([&] {
    if (!std::exchange(State().IsOpen, true)) {
      Console::Info("The customer-service robot would open its window here.");
      if (State().OnShow) State().OnShow();
    }
    const std::string url = UrlIn(parameters);
    if (!url.empty() && State().OnUrl) State().OnUrl(url.c_str());
  });
}

void Orlix_Close() {
  StandIns::Host::Entry([&] {
    if (std::exchange(State().IsOpen, false) && State().OnClose) State().OnClose();
  });
}

void Orlix_SetURLCallback(OrlixURLCallback callback) {
  StandIns::Host::Entry([&] { State().OnUrl = callback; });
}
void Orlix_SetOrlixShowCallback(OrlixShowCallback callback) {
  StandIns::Host::Entry([&] { State().OnShow = callback; });
}
void Orlix_SetOrlixCloseCallback(OrlixCloseCallback callback) {
  StandIns::Host::Entry([&] { State().OnClose = callback; });
}
