#include "standins/java/java_standins.h"

#include "engine/device/java.h"
#include "standins/java/android.h"
#include "standins/java/cu_ubrel_mobile.h"
#include "standins/java/game_agent.h"
#include "standins/java/http_dns_service.h"

namespace StandIns {

void RegisterJavaClasses() {
  using Engine::Java;
  using Engine::TypeOf;

  // The activity is handed over as a finished object, whereas the classes below are registered as
  // types. A name must match the caller's spelling exactly.
  Java::SetCurrentActivity(Engine::JavaObject(TypeOf<Activity>().Create()));
  Java::RegisterClass("android.os.Environment", TypeOf<Environment>());
  Java::RegisterClass("com.morlava.nimbex.httpdns.HttpDnsService", TypeOf<HttpDnsService>());
  Java::RegisterClass("com.morlava.wirrel.agent.GameAgent", TypeOf<GameAgent>());
  Java::RegisterClass("com.morlava.nimbex.ferrow.CuUbrelMobile", TypeOf<CuUbrelMobile>());
}

}  // namespace StandIns
