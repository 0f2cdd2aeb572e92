#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "framework/model.h"

namespace ObelModel {

/// The road from the program check to the game: the update screens, the start-up and the script's entry. It begins
/// with the first scene, whose program-update screen checks the program.
///
/// Every failure on the road goes through `Fail`: one error line on the console with the cause and its code, and the
/// update screens' error dialog, whose retry takes the road again and whose cancel quits. A start on trial that fails
/// so fails its trial. A retry that starts again
/// from the program check does it in this process, as at a fresh start: what the start-up made is torn down as on
/// quitting, and the first scene is opened anew.
class LaunchRoad {
 public:
  /// Opens the first scene, the build setting "first_scene", from the packed content.
  static void Begin();

  /// `code` is a number of the failing service, or the kind of the error; `detail` says what happened. The player
  /// is told `text`, by default "更新失败".
  static void Fail(std::string_view cause, std::string_view code, std::string_view detail, std::string text = {});
  /// By default the player is told what fits the error: a full disk, another failure of the system, or "更新失败".
  static void Fail(std::string_view cause, const std::exception& error, std::string text = {});
  /// For a failure that the update service retries by itself: `retry` runs in place of a new start, and the player
  /// is told the service's own `text`.
  static void Fail(std::string_view cause, uint32_t code, const std::string& text, Action<> retry);

  /// Takes the road again from the program check, on the next frames, so that the dialog that asked has gone.
  static void Restart();
};

}  // namespace ObelModel
