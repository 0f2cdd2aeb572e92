/*
 * Runs the one-time start-up and keeps the debug flag that picks the log level. `Init` reads the
 * flag once, so `SetDebug` changes the level only when it is called before that.
 */
#include "sdk/account/vesk.h"

#include "engine/core/global.h"
#include "sdk/account/crash/vesk_crash.h"
#include "sdk/account/vesk_log.h"
#include "sdk/account/vesk_message_center.h"

namespace Nimbex::Vesk {
namespace {

struct StartState {
  bool initialized = false;
  bool isDebug = true;
};

}  // namespace

void Vesk::Init() {
  // The mark is set before the steps run, so a start that throws still counts as the first call.
  if (std::exchange(Global<StartState>::Get().initialized, true)) return;
  VeskLog::SetLevel(isDebug() ? VeskLog::Level::Log : VeskLog::Level::Error);
  VeskMessageCenter::Instance()->Init();
  VeskCrash::InitCrash();
  VeskLog::Log("Vesk initialed !");
}

bool Vesk::isDebug() { return Global<StartState>::Get().isDebug; }
void Vesk::SetDebug(bool isDebug) { Global<StartState>::Get().isDebug = isDebug; }

void Vesk::Describe(TypeBuilder<Vesk>& type) {
  type.Static("Init", &Init).StaticProperty("isDebug", &isDebug, &SetDebug);
}

}  // namespace Nimbex::Vesk
