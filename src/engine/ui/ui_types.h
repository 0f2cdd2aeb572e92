#pragma once

namespace Engine {

class Assembly;

void AddUiTypes(Assembly& assembly);

}  // namespace Engine
