#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Engine {

enum class Platform { Android, IOS, Editor };
OBEL_ENUM(Platform, Android, IOS, Editor);

/// What the host tells the engine at start.
struct DeviceSetup {
  Path ContentFolder;
  Path DataFolder;
  Path LibraryFolder;
  /// The content's "settings.json".
  Json Settings;
  int ScreenWidth = 1624;
  int ScreenHeight = 750;
};

/// The machine that the client runs on, or presents itself as.
class Device {
 public:
  /// The build setting "platform": "Android" (the default), "iOS" or "editor".
  static Platform CurrentPlatform();
  static bool IsPhone() { return CurrentPlatform() != Platform::Editor; }
  /// The build settings "debug_build" and "product_name".
  static bool IsDebugBuild();
  static std::string ProductName();
  static std::string EngineVersion() { return "1.0.0"; }

  /// The host name, and the operating system with the processor type.
  static std::string Name();
  static std::string Model();
  /// Whether a network interface other than the loopback is up.
  static bool IsNetworkReachable();

 private:
  friend class Application;

  static void SetUp(DeviceSetup setup);
};

/// The folders of a run, all absolute. Safe on any thread.
class Paths {
 public:
  /// The read-only content that came with the program.
  static const Path& Content();
  /// Packed files that are read as they are, not through the catalogue.
  static Path StreamingAssets() { return Content() / "streaming"; }
  static const Path& PersistentData();
  static const Path& NativeLibraries();
};

/// The drawing surface, in pixels with (0, 0) at the lower left.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vector2 Size() { return {Width(), Height()}; }
  /// The screen less the build setting "safe_area_insets": pixels at the left, bottom, right and top.
  static Rect SafeArea();

  static void Resize(int width, int height);

  static void Describe(TypeBuilder<Screen>& type);
};

}  // namespace Engine
