#pragma once

#include "engine/core/files.h"
#include "engine/graphics/bitmap.h"

namespace Engine {

enum class DisplayMode {
  Window,
  Headless,  ///< draws every frame into memory
  OnDemand,  ///< headless, and draws only when pixels are read: the form for tests
};

/// Where frames are drawn. Without an open display the engine runs all the same, and draws nothing.
class Display {
 public:
  /// Opens it at the size of the `Screen`, for the rest of the run. Throws `NotSupportedError` when the machine
  /// cannot, and `InvalidOperationError` when one is open.
  static void Open(DisplayMode mode = DisplayMode::OnDemand);
  static bool IsOpen();

  /// Hands what happened to the window to `Input`, `Screen` and `Application`. Call it before each frame.
  static void PumpEvents();

  /// The last frame, opaque; on demand, the world as it is now. These throw `InvalidOperationError` when no
  /// display is open.
  static Bitmap ReadPixels();
  static void SavePng(const Path& file) { Files::Write(file, ReadPixels().EncodePng()); }
  /// How many draw calls the last drawing took.
  static int DrawCalls();

  /// Lets go of all that was made in the OpenGL context (textures, shaders, buffers), makes a new context and paints
  /// the next frame whole. The display does it when the driver reports that the context was lost or reset, and a
  /// platform that loses the context in other ways calls it.
  static void RenewContext();

  /// Whether every frame is drawn whole, in the plain way: through one general shader, everything blended. Pictures are
  /// the same either way; the plain way is the reference that tests and benchmarks hold the quicker one against. Off by
  /// default.
  static bool IsFullRedraw();
  static void SetFullRedraw(bool isFull);
};

}  // namespace Engine
