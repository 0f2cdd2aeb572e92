#pragma once

#include <benchmark/benchmark.h>

namespace Engine {

/// Makes the software rasteriser draw on the thread that asks it to, so that a frame's whole cost is CPU time of the
/// process and none hides in its worker threads. Call it before the display opens: the driver reads the setting when
/// it makes the context.
void DrawOnCallingThread();

/// How a drawing benchmark draws: in the quick way, or whole and plain as the reference.
enum class Redraw { Changes, Everything };

/// Sets the display's way of drawing, and reports the draw calls of the last frame as the counter "draw_calls".
class DrawingCounters {
 public:
  DrawingCounters(benchmark::State& state, Redraw redraw);
  ~DrawingCounters();

 private:
  benchmark::State& _state;
};

}  // namespace Engine
