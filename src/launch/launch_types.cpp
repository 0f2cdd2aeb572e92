#include "launch/launch_types.h"

#include "launch/host/host_types.h"
#include "launch/init.h"

namespace ObelModel {

void AddLaunchTypes(Assembly& assembly) {
  assembly.Add<Init>();
  AddHostTypes(assembly);
}

}  // namespace ObelModel
