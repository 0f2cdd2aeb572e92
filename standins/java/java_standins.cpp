#include "standins/java/java_standins.h"

#include "engine/device/java.h"
#include "standins/java/android.h"

namespace StandIns {

void RegisterJavaClasses() {
  using Engine::Java;
  using Engine::TypeOf;

  Java::SetCurrentActivity(Engine::JavaObject(TypeOf<Activity>().Create()));
  Java::RegisterClass("android.os.Environment", TypeOf<Environment>());
}

}  // namespace StandIns
