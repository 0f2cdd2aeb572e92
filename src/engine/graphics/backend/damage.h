#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A rectangle of screen pixels, from `Min` up to but not including `Max`.
struct PixelArea {
  glm::ivec2 Min, Max;

  bool IsEmpty() const { return Min.x >= Max.x || Min.y >= Max.y; }
  int64_t Count() const { return IsEmpty() ? 0 : int64_t{Max.x - Min.x} * (Max.y - Min.y); }
  PixelArea Within(const PixelArea& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  PixelArea Around(const PixelArea& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }

  bool operator==(const PixelArea&) const = default;
};

/// The parts of the screen that must be drawn anew: a few rectangles. Each costs a pass over the draw calls that reach
/// it, so two that overlap become one where that draws no more pixels than drawing what they share twice, past
/// `MostAreas` the two that waste least when joined become one, and past half the screen the whole screen is one.
class Damage {
 public:
  static constexpr size_t MostAreas = 8;

  /// Empties it, for a screen of that size.
  void Restart(glm::ivec2 screenSize);
  /// Adds the part that lies on the screen.
  void Add(PixelArea area);
  void AddWholeScreen() { Add({{0, 0}, _screenSize}); }

  bool IsEmpty() const { return _areas.empty(); }
  bool IsWholeScreen() const;
  std::span<const PixelArea> Areas() const { return _areas; }
  int64_t PixelCount() const;

 private:
  glm::ivec2 _screenSize{0};
  std::vector<PixelArea> _areas;
};

}  // namespace Engine
