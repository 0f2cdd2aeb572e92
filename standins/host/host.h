#pragma once

#include <string_view>
#include <type_traits>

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

/// Between `obel_host_attach` and `obel_host_detach`.
bool IsAttached();

/// The result of `work`, or `fallback` after logging what it threw.
template <class Result>
Result Attempt(Result fallback, auto work) noexcept {
  Engine::Guarded([&] { fallback = work(); });
  return fallback;
}

/// The body of every entry of a library, so that no exception leaves it. Before the host attaches, `work` does not
/// run and the entry gives `refusal`, its answer for "not initialised": zero, false or null unless the entry has a
/// code for it. When `work` throws, what it threw is logged and the entry gives `refusal` as well.
template <class Work, class Result = std::invoke_result_t<Work&>>
  requires(!std::is_void_v<Result>)
Result Entry(Work&& work, Result refusal = Result()) noexcept {
  return IsAttached() ? Attempt(refusal, work) : refusal;
}
template <class Work>
  requires std::is_void_v<std::invoke_result_t<Work&>>
void Entry(Work&& work) noexcept {
  if (IsAttached()) Engine::Guarded(work);
}

}  // namespace StandIns::Host
