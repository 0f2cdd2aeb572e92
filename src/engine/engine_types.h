#pragma once

namespace Engine {

class Assembly;

/// Adds the engine's classes that content files and script code can name.
void AddEngineTypes(Assembly& assembly);

}  // namespace Engine
