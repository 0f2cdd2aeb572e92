/*
 * Switches the rasteriser's threads off through the environment, sets the redraw mode on
 * construction and reads the draw calls on destruction.
 */
#include "drawing.h"

#include <cstdlib>

#include "engine/graphics/display.h"

namespace Engine {

void DrawOnCallingThread() { setenv("LP_NUM_THREADS", "0", 1); }

DrawingCounters::DrawingCounters(benchmark::State& state, Redraw redraw) : _state(state) {
  Display::SetFullRedraw(redraw == Redraw::Everything);
}

DrawingCounters::~DrawingCounters() { _state.counters["draw_calls"] = Display::DrawCalls(); }

}  // namespace Engine
