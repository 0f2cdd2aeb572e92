#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/callback.h"
#include "engine/core/files.h"
#include "engine/device/permissions.h"

namespace Engine {

/// The player's picture gallery: one folder per album, under "Gallery" in the data folder.
class Gallery {
 public:
  static constexpr std::string_view WritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

  /// Receives whether the picture was saved, and where.
  using SaveCallback = Action<bool, const std::string&>;

  static Path Folder();

  static PermissionState CheckWritePermission() { return Permissions::StateOf(WritePermission); }
  static PermissionState RequestWritePermission() { return Permissions::Request(WritePermission); }

  /// True from `SaveImage` until its callback.
  static bool IsBusy();
  /// Stores an encoded picture and reports on the next frame. A name that is taken gets a number, as in
  /// "name (2).png"; no picture is ever overwritten.
  static void SaveImage(ByteView picture, std::string_view album, std::string_view fileName, SaveCallback done);
};

}  // namespace Engine
