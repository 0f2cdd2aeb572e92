#pragma once

#include "app/options.h"
#include "engine/device/device.h"

namespace App {

/// The folders, the screen and the content's "settings.json". Throws `ContentError` when that cannot be read.
Engine::DeviceSetup ReadSetup(const Options& options);

/// Makes the running application the game: adds the types of all layers, registers the Java stand-ins, and opens the
/// scene whose address is the setting "first_scene" ("Launch" when absent).
void StartGame();

/// The whole program. Returns its exit code: 2 for wrong options, 1 for a run that could not start or finish.
int Run(int argumentCount, const char* const* arguments);

}  // namespace App
