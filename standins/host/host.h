#pragma once

#include "engine/core/files.h"

/// What a stand-in library knows of the run that it is part of.
///
/// Each library has `Global` slots of its own, open from `obel_host_attach` to `obel_host_detach`. It keeps all of its
/// state in them, so that the destructors stop its threads and the next run starts afresh.
namespace StandIns::Host {

const Engine::Path& DataFolder();
const Engine::Path& StreamingAssetsFolder();

}  // namespace StandIns::Host
