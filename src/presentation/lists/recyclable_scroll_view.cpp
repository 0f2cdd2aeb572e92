/*
 * Connects a scroll view to a recycling system that moves and refills a small pool of cells.
 * Initialisation builds the system, then its pool, then fills the cells; after that each scroll
 * event passes the distance moved to the system. The last known content position is shared between
 * Refresh and the scroll listener, and both must update it after the system has run, or the next
 * distance would be wrong.
 */
#include "presentation/lists/recyclable_scroll_view.h"

#include "engine/core/text.h"
#include "framework/log.h"
#include "presentation/buttons/action_helper.h"

namespace ObelModel {
namespace {

std::shared_ptr<RecyclingSystem> MakeSystem(RecyclableScrollView::DirectionType direction,
                                            const RecyclingSystem::Setup& setup) {
  switch (direction) {
    case RecyclableScrollView::DirectionType::Vertical: return New<VerticalRecyclingSystem>(setup);
    case RecyclableScrollView::DirectionType::Horizontal: return New<HorizontalRecyclingSystem>(setup);
  }
  // Reached only by a value outside the enumeration, such as a bad number from scene data.
  throw ArgumentOutOfRangeError(Format("A list cannot run in the direction {0}.", direction));
}

}  // namespace

Task<> RecyclableScrollView::InitAsync(int dataSource, Action<Ref<SceneObject>> onCreate, Action<int, int> onSetCell) {
  // Stored first, because the other overload reads the item count from this field.
  DataSource = dataSource;
  // On later calls both callbacks are ignored; the system goes on with those from the first call.
  co_await (_hasInit ? Refresh(dataSource, true) : InitAsync(std::move(onCreate), std::move(onSetCell)));
  _hasInit = true;
}

Task<> RecyclableScrollView::InitAsync(Action<Ref<SceneObject>> onCreate, Action<int, int> onSetCell) {
  try {
    // The axis and the system come from the same Direction, so scrolling and recycling agree.
    SetScrollAxis(Direction);
    _recyclingSystem = MakeSystem(Direction, {.PrototypeCell = PrototypeCell,
                                              .Viewport = Viewport(),
                                              .Content = Content,
                                              .DataSource = DataSource,
                                              .IsGrid = IsGrid,
                                              .Segments = _segments,
                                              .OnCreate = std::move(onCreate),
                                              .OnSetCell = std::move(onSetCell)});
    // The pool has to exist before Refresh can fill its cells.
    co_await _recyclingSystem->CreateCellPool();
    co_await Refresh(DataSource, true);
    co_await _recyclingSystem->InitAsync(Bind(this, &RecyclableScrollView::Listen));
  } catch (const std::exception& error) {
    Log::Error(error);
  }
}

Task<> RecyclableScrollView::Refresh(int dataSource, bool back2Start) {
  try {
    // Detached while the system moves the content, so that those moves are not taken for scrolling
    // by the user.
    OnValueChanged.RemoveAllListeners();
    const Vector2 before = Content->AnchoredPosition();
    co_await Require(_recyclingSystem).Refresh(dataSource, back2Start);
    _prevAnchoredPos = Content->AnchoredPosition();
    // If the content jumps from y = 300 to y = 0, the drag's start is shifted by -300 too, so a
    // drag under way continues from the new place. The velocity is cleared so that old momentum
    // does not carry the list off again.
    if (_prevAnchoredPos != before) {
      ShiftDragStart(_prevAnchoredPos - before);
      SetVelocity({0, 0});
    }
    Listen();
  } catch (const std::exception& error) {
    Log::Error(error);
  }
}

void RecyclableScrollView::OnValueChangedListener(Vector2 /*normalizedPos*/) {
  // The system gets the distance since the last event, not the position, and returns the
  // correction for the drag's start.
  ShiftDragStart(Require(_recyclingSystem).OnValueChangedListener(Content->AnchoredPosition() - _prevAnchoredPos));
  // Read again, because the system may itself have moved the content while recycling.
  _prevAnchoredPos = Content->AnchoredPosition();
}

void RecyclableScrollView::OnStart() {
  // A list that was initialised in the frame that made it keeps its direction.
  if (!_recyclingSystem) SetScrollAxis(DirectionType::Vertical);
}

void RecyclableScrollView::SetScrollAxis(DirectionType direction) {
  ScrollsVertically = direction == DirectionType::Vertical;
  ScrollsHorizontally = direction == DirectionType::Horizontal;
}

void RecyclableScrollView::Listen() {
  const Action<Vector2> listener = Bind(this, &RecyclableScrollView::OnValueChangedListener);
  // Removing before adding keeps the listener attached once: during initialisation Refresh already
  // calls this, and the system is handed it as a callback as well.
  OnValueChanged.RemoveListener(listener);
  ActionHelper::Add(OnValueChanged, listener);
}

void RecyclableScrollView::Describe(TypeBuilder<RecyclableScrollView>& type) {
  using Self = RecyclableScrollView;
  using OnCreate = Action<Ref<SceneObject>>;
  using OnSetCell = Action<int, int>;
  // The casts choose between the two InitAsync overloads, whose bare address would be ambiguous.
  type.Base<ScrollView>()
      .Field("DataSource", &Self::DataSource)
      .Field("IsGrid", &Self::IsGrid)
      .Field("PrototypeCell", &Self::PrototypeCell)
      .Field("Direction", &Self::Direction)
      .Field("_segments", &Self::_segments)
      .Property("Segments", &Self::Segments, &Self::SetSegments)
      .Method("InitAsync", static_cast<Task<> (Self::*)(int, OnCreate, OnSetCell)>(&Self::InitAsync))
      .Method("InitAsync", static_cast<Task<> (Self::*)(OnCreate, OnSetCell)>(&Self::InitAsync))
      .Method("Refresh", &Self::Refresh);
}

}  // namespace ObelModel
