/*
 * Turns scroll movements into cell moves for both list directions. Each direction supplies an
 * axis, anchors and edge functions, and the shared code indexes vectors by that axis instead of
 * naming x or y. Creating the pool comes first: until there are cells, a scroll has no effect.
 * After that, a scroll advances the first item and the ring index in step, while a refresh picks
 * the first item anew, and both then lay the cells out from a new origin line.
 */
#include "presentation/lists/recycling_system.h"

#include <cmath>

#include "engine/core/waits.h"
#include "engine/scene/world.h"
#include "framework/log.h"
#include "presentation/lists/rect_corners.h"

namespace ObelModel {
namespace {

constexpr Vector2 TopLeft{0, 1};
constexpr Vector2 TopMiddle{0.5f, 1};
constexpr Vector2 LeftMiddle{0, 0.5f};
/// Items follow each other to the right and downwards.
constexpr Vector2 Onwards{1, -1};

/// Puts both anchors and the pivot at one point, keeping the size.
void SetAnchor(RectTransform& rect, Vector2 anchor) {
  const Vector2 size = rect.Size();
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
}

bool IsInScene(const SceneObject& object) {
  bool found = false;
  World::Get().ForEachRoot([&](const SceneObject& root) { found = found || object.IsBelow(root); });
  return found;
}

}  // namespace

// World y grows upwards while items run down, so the edges are negated: a viewport from y 0 to
// 1000 starts at -1000 and ends at 0.
VerticalRecyclingSystem::VerticalRecyclingSystem(const Setup& setup)
    : RecyclingSystem(setup, {.Axis = 1,
                              .CellAnchor = setup.IsGrid ? TopLeft : TopMiddle,
                              .ContentAnchor = TopMiddle,
                              .Start = [](const RectTransform& rect) { return -UIUtils::MaxY(rect); },
                              .End = [](const RectTransform& rect) { return -UIUtils::MinY(rect); },
                              .FillsCellsOnCreation = false,
                              .CanRefreshInPlace = false}) {}

HorizontalRecyclingSystem::HorizontalRecyclingSystem(const Setup& setup)
    : RecyclingSystem(setup, {.Axis = 0,
                              .CellAnchor = setup.IsGrid ? TopLeft : LeftMiddle,
                              .ContentAnchor = setup.IsGrid ? TopLeft : LeftMiddle,
                              .Start = &UIUtils::MinX,
                              .End = &UIUtils::MaxX,
                              .FillsCellsOnCreation = true,
                              .CanRefreshInPlace = true}) {}

RecyclingSystem::RecyclingSystem(const Setup& setup, const Orientation& orientation)
    : _setup(setup),
      _orientation(orientation),
      _segments(setup.IsGrid ? setup.Segments : 1),
      _dataSource(setup.DataSource) {}

Task<> RecyclingSystem::CreateCellPool() {
  try {
    for (const Ref<RectTransform>& cell : std::exchange(_cellPool, {})) cell->Owner().Destroy();
    _firstItem = _firstCellIndex = _originLine = 0;

    SceneObject& prototype = _setup.PrototypeCell->Owner();
    prototype.SetActive(true);
    SetAnchor(*_setup.PrototypeCell, _orientation.CellAnchor);
    MeasureCells();

    for (int item = 0, count = LinesNeeded() * _segments; item < count; ++item) {
      const Ref<SceneObject> cell = prototype.Instantiate(_setup.Content->Owner());
      cell->SetName("Cell");
      cell->GetRect()->SetSizeDelta(_cellSize);
      cell->GetRect()->SetAnchoredPosition(PlaceOf(item));
      // The cell joins the pool before `Fill`, which takes its index modulo the pool size: for the
      // first cell that would otherwise divide by zero.
      _cellPool.push_back(cell->GetRect());
      if (_setup.OnCreate) _setup.OnCreate(cell);
      if (_orientation.FillsCellsOnCreation) Fill(item);
    }
    if (IsInScene(prototype)) prototype.SetActive(false);
  } catch (const std::exception& error) {
    Log::Error(error);
  }
  co_return;
}

Task<> RecyclingSystem::Refresh(int dataSource, bool back2Start) {
  try {
    _dataSource = std::max(dataSource, 0);
    if (back2Start || !_orientation.CanRefreshInPlace) {
      _firstItem = _firstCellIndex = 0;
      _setup.Content->SetAnchoredPosition({0, 0});
    } else {
      // Keeps the first item unless the list has become too short for it: with 6 cells from item
      // 10 and 12 items left, the run starts at 12 - 6 = 6.
      _firstItem = Clamp(_dataSource - PoolSize(), 0, _firstItem);
    }
    LayOut();
    for (int i = 0; i < PoolSize(); ++i) Fill(_firstItem + i);
  } catch (const std::exception& error) {
    Log::Error(error);
  }
  co_return;
}

Task<> RecyclingSystem::InitAsync(Action<> onInitialized) {
  try {
    SetAnchor(*_setup.Content, _orientation.ContentAnchor);
    _setup.Content->SetAnchoredPosition({0, 0});
    co_await NextFrame();
    if (!_setup.Content) co_return;
    FitContent();
    if (onInitialized) onInitialized();
  } catch (const std::exception& error) {
    Log::Error(error);
  }
}

Vector2 RecyclingSystem::OnValueChangedListener(Vector2 direction) {
  // `Fill` runs the owner's callback; if that moves the content and leads back here, the flag
  // makes the nested call do nothing.
  if (_recycling || _cellPool.empty()) return {};
  const auto startOf = _orientation.Start;
  const auto endOf = _orientation.End;
  const float margin = RecyclingThreshold * (endOf(*_setup.Viewport) - startOf(*_setup.Viewport));
  const float start = startOf(*_setup.Viewport) - margin;
  const float end = endOf(*_setup.Viewport) + margin;

  // The content moves against the direction in which the player travels through the items.
  const float travel = -(direction * Onwards)[_orientation.Axis];
  _recycling = true;
  if (travel > 0 && startOf(CellOf(LastItem())) < end) {
    while (LastItem() + 1 < _dataSource && endOf(CellOf(_firstItem)) < start) {
      // Both counters move before the lookup, so the new last item maps to the cell that was
      // first. With 4 cells and item 0 in cell 0, item 4 gets (1 + 4 - 1) % 4 = cell 0.
      ++_firstItem;
      _firstCellIndex = (_firstCellIndex + 1) % PoolSize();
      Recycle(LastItem());
    }
  } else if (travel < 0 && endOf(CellOf(_firstItem)) > start) {
    while (_firstItem > 0 && startOf(CellOf(LastItem())) > end) {
      --_firstItem;
      _firstCellIndex = (_firstCellIndex + PoolSize() - 1) % PoolSize();
      Recycle(_firstItem);
    }
  }
  _recycling = false;

  const Vector2 shift = LayOut();
  _setup.Content->SetAnchoredPosition(_setup.Content->AnchoredPosition() + shift);
  return shift;
}

Vector2 RecyclingSystem::PlaceOf(int item) const {
  Vector2 steps(static_cast<float>(item % _segments));
  steps[_orientation.Axis] = static_cast<float>(item / _segments - _originLine);  // NOLINT(bugprone-integer-division)
  return steps * _cellSize * Onwards;
}

void RecyclingSystem::MeasureCells() {
  const int across = 1 - _orientation.Axis;
  const Vector2 prototype = _setup.PrototypeCell->SizeDelta();
  const float breadth = _setup.Content->Size()[across];
  if (!(prototype.x > 0 && prototype.y > 0 && breadth > 0 && _segments > 0)) {
    throw InvalidOperationError("A recycling list needs a prototype cell and content with a size, and a segment.");
  }
  // Scales the prototype to the breadth of a segment and keeps its proportions: 100 by 50 in
  // content 600 wide with 3 segments becomes 200 by 100.
  _cellSize = prototype * (breadth / static_cast<float>(_segments)) / prototype[across];
}

int RecyclingSystem::LinesNeeded() const {
  const float linesInView = _setup.Viewport->Size()[_orientation.Axis] / _cellSize[_orientation.Axis];
  if (linesInView <= 0) return 0;
  // Large cells need more than the coverage, or the content would end before its first line has passed the margin.
  const int fewestThatScroll = Truncate((1 + RecyclingThreshold) * linesInView + 2);
  // The small deduction keeps a rounding error from adding a line. With 10 lines in view this
  // gives max(15, 14) = 15, with 2 in view max(3, 4) = 4.
  return std::max(Truncate(std::ceil(MinPoolCoverage * linesInView - 1e-4f)), fewestThatScroll);
}

void RecyclingSystem::Fill(int item) const {
  if (_setup.OnSetCell) _setup.OnSetCell(CellIndexOf(item), item);
}

void RecyclingSystem::Recycle(int item) const {
  CellOf(item).SetAnchoredPosition(PlaceOf(item));
  Guarded([&] { Fill(item); });
}

Vector2 RecyclingSystem::LayOut() {
  if (_cellPool.empty()) return {};
  const Vector2 before = PlaceOf(_firstItem);
  _originLine = _firstItem / _segments;
  for (int item = _firstItem; item <= LastItem(); ++item) CellOf(item).SetAnchoredPosition(PlaceOf(item));
  FitContent();
  return before - PlaceOf(_firstItem);
}

void RecyclingSystem::FitContent() const {
  // A grid's run can begin in mid-line and then touches one more line: 12 cells in 3 segments from
  // item 4 end at item 15, so 5 - 1 + 1 = 5 lines.
  const int lines = _cellPool.empty() ? 0 : LastItem() / _segments - _originLine + 1;
  Vector2 size = _setup.Content->Size();
  size[_orientation.Axis] = static_cast<float>(lines) * _cellSize[_orientation.Axis];
  _setup.Content->SetSize(size);
}

}  // namespace ObelModel
