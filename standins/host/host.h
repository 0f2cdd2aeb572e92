#pragma once

#include <string_view>

#include "engine/core/console.h"
#include "engine/core/files.h"

/// What a stand-in library knows of the run that it is part of.
///
/// Each library has `Global` slots of its own, open from `obel_host_attach` to `obel_host_detach`. It keeps all of its
/// state in them, so that the destructors stop its threads and the next run starts afresh.
namespace StandIns::Host {

const Engine::Path& DataFolder();
const Engine::Path& StreamingAssetsFolder();

/// The file that a "file://" URL or a path names; a relative path starts at the streaming assets.
Engine::Path LocalFile(std::string_view address);

/// The result of `work`, or `fallback` after logging what it threw. Entries that may fail are wrapped in it.
template <class Result>
Result Attempt(Result fallback, auto work) noexcept {
  Engine::Guarded([&] { fallback = work(); });
  return fallback;
}

}  // namespace StandIns::Host
