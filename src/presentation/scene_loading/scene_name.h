#pragma once

#include "engine/core/enum.h"
#include "framework/model.h"

namespace ObelModel {

/// The game's scenes. A member's name is the address of its scene.
enum class SceneName { None, Login, Home, Story, Evolve, Extinction, PK, Loading, Friend };
OBEL_ENUM(SceneName, None, Login, Home, Story, Evolve, Extinction, PK, Loading, Friend);

}  // namespace ObelModel
