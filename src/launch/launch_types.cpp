#include "launch/launch_types.h"

namespace ObelModel {

void AddLaunchTypes(Engine::Assembly&) {}

}  // namespace ObelModel
