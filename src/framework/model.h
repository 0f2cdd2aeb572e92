#pragma once

namespace Engine {}

/// The game's own code, which is written in the engine's vocabulary throughout.
namespace ObelModel {
using namespace Engine;
}
