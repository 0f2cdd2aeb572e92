#include "engine/graphics/backend/damage.h"

#include <numeric>

namespace Engine {
namespace {

/// The pixels that joining the two would draw although neither holds them.
int64_t WasteOfJoining(const PixelArea& first, const PixelArea& second) {
  return first.Around(second).Count() - first.Count() - second.Count() + first.Within(second).Count();
}

/// Whether one rectangle for both draws no more than the two would, the pixels that they share twice.
bool IsWorthJoining(const PixelArea& first, const PixelArea& second) {
  const int64_t shared = first.Within(second).Count();
  return shared > 0 && WasteOfJoining(first, second) <= shared;
}

}  // namespace

void Damage::Restart(glm::ivec2 screenSize) {
  _screenSize = screenSize;
  _areas.clear();
}

void Damage::Add(PixelArea area) {
  area = area.Within({{0, 0}, _screenSize});
  if (area.IsEmpty() || IsWholeScreen()) return;
  // A joined rectangle may come to overlap others, so joining goes on until none is worth it.
  for (bool hasJoined = true; hasJoined;) {
    hasJoined = false;
    for (size_t i = 0; i < _areas.size(); ++i) {
      if (!IsWorthJoining(_areas[i], area)) continue;
      area = area.Around(_areas[i]);
      _areas[i] = _areas.back();
      _areas.pop_back();
      hasJoined = true;
      break;
    }
  }
  _areas.push_back(area);
  // Each rectangle takes a pass over every draw call that reaches it, so past half the screen one pass over the whole
  // of it costs less.
  if (PixelCount() * 2 > int64_t{_screenSize.x} * _screenSize.y) {
    _areas.clear();
    _areas.push_back({{0, 0}, _screenSize});
    return;
  }
  if (_areas.size() <= MostAreas) return;

  size_t first = 0;
  size_t second = 1;
  for (size_t i = 0; i < _areas.size(); ++i) {
    for (size_t j = i + 1; j < _areas.size(); ++j) {
      if (WasteOfJoining(_areas[i], _areas[j]) < WasteOfJoining(_areas[first], _areas[second])) {
        first = i;
        second = j;
      }
    }
  }
  const PixelArea joined = _areas[first].Around(_areas[second]);
  _areas.erase(_areas.begin() + static_cast<ptrdiff_t>(second));
  _areas.erase(_areas.begin() + static_cast<ptrdiff_t>(first));
  Add(joined);
}

bool Damage::IsWholeScreen() const { return _areas.size() == 1 && _areas.front() == PixelArea{{0, 0}, _screenSize}; }

int64_t Damage::PixelCount() const {
  return std::accumulate(_areas.begin(), _areas.end(), int64_t{0},
                         [](int64_t sum, const PixelArea& area) { return sum + area.Count(); });
}

}  // namespace Engine
