#include "framework/framework_types.h"

namespace ObelModel {

void AddFrameworkTypes(Engine::Assembly&) {}

}  // namespace ObelModel
