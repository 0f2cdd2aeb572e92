#pragma once

namespace StandIns {

/// Gives the engine's Java bridge its activity and the classes that the client calls.
void RegisterJavaClasses();

}  // namespace StandIns
