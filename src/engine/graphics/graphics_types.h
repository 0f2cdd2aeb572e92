#pragma once

namespace Engine {

class Assembly;

/// Adds the classes of drawing and text.
void AddGraphicsTypes(Assembly& assembly);

}  // namespace Engine
