#pragma once

#include "engine/core/ref.h"

namespace StandIns {

/// The crash service's "com.morlava.wirrel.agent.GameAgent". Each report becomes a numbered JSON file in the data
/// folder's "crashes", with what the client has said about itself and the last lines that it recorded.
struct GameAgent {
  static void Describe(Engine::TypeBuilder<GameAgent>& type);
};

}  // namespace StandIns
