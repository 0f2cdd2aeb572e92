/*
 * Checks a scroll view that shows a long list through a small ring of reused cells. The fixture
 * opens a list of a given direction and segment count, and its callbacks record each cell's rect
 * and the item it was last given. From these two records the helpers work out the scroll distance
 * and verify the whole layout without looking inside the view. OpenList has to come before Init,
 * because it sets the direction, the segments and the prototype size and clears the records.
 */
#include "presentation/lists/recyclable_scroll_view.h"

#include "engine/core/random.h"
#include "presentation/presentation_types.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

using Direction = RecyclableScrollView::DirectionType;

/// A list with a viewport of 600 by 600 whose cells remember their items.
class RecyclingListTest : public EngineTest {
 protected:
  RecyclingListTest() { AddPresentationTypes(Assembly::Model()); }

  void OpenList(Direction direction, int segments, Vector2 prototypeSize) {
    OpenScene(R"([{"name": "Camera", "behaviours": [{"type": "Camera"}]},
      {"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
        {"name": "List", "rect": {"SizeDelta": 600}, "behaviours": [
          {"type": "Image"}, {"type": "RecyclableScrollView", "Content": "Content", "PrototypeCell": "Prototype"}],
         "children": [{"name": "Content", "rect": "stretch"}, {"name": "Prototype", "rect": {}}]}]}])");
    list = Find<RecyclableScrollView>("List");
    list->Direction = direction;
    list->IsGrid = segments > 1;
    list->SetSegments(segments);
    list->PrototypeCell->SetSizeDelta(prototypeSize);
    // Index of the scrolling coordinate in a Vector2, with 1 - axis as the one across it.
    axis = direction == Direction::Vertical ? 1 : 0;
    cells.clear();
    items.clear();
  }

  void Init(int count) {
    const auto onCreate = [this](const Ref<SceneObject>& cell) {
      cells.push_back(cell->GetRect());
      // An item of -1 marks a cell that was created but never filled, which CheckRing rejects.
      items.push_back(-1);
    };
    Await(list->InitAsync(count, onCreate, [this](int cell, int item) { At(items, cell) = item; }));
  }

  int FirstItem() const { return std::ranges::min(items); }
  /// A cell's top left corner, measured rightwards and downwards from the viewport's.
  Vector2 PlaceInView(int cell) const {
    // Local coordinates start at the list's centre with y upwards. The viewport's own top left
    // corner (-300, 300) becomes (-300, -300) when y is flipped, and adding 300 gives (0, 0).
    return Vector2(list->Owner().InverseTransformPoint(cells[cell]->WorldCorners()[1])) * Vector2(1, -1) + 300.0f;
  }
  /// How far the whole list has been scrolled, as cell 0 and its item tell.
  float Scrolled(int segments = 1) const {
    const int line = items[0] / segments;
    return static_cast<float>(line) * cells[0]->Size()[axis] - PlaceInView(0)[axis];
  }
  /// The direction in which to drag for later items.
  Vector2 Onwards() const { return axis == 1 ? Vector2(0, 1) : Vector2(-1, 0); }

  /// The cells hold consecutive items in ring order, each in its own place of one unbroken list.
  void CheckRing(int count, int segments) const {
    const int size = static_cast<int>(items.size());
    const int head = static_cast<int>(std::ranges::min_element(items) - items.begin());
    ASSERT_GE(FirstItem(), 0);
    // When there are fewer items than cells, the ring may only start at item 0.
    ASSERT_LE(FirstItem() + size, std::max(count, size));
    const Vector2 cellSize = cells[0]->Size();
    for (int cell = 0; cell < size; ++cell) {
      // With 8 cells, the head at cell 3 and first item 13, cell 2 is the last of the ring and
      // holds 13 + (2 - 3 + 8) % 8 = 20.
      ASSERT_EQ(items[cell], FirstItem() + (cell - head + size) % size);
      const int line = items[cell] / segments;
      ASSERT_NEAR(PlaceInView(cell)[axis], line * cellSize[axis] - Scrolled(segments), 0.1);
      ASSERT_NEAR(PlaceInView(cell)[1 - axis], items[cell] % segments * cellSize[1 - axis], 0.1);
    }
    const int lines = (FirstItem() + size - 1) / segments - FirstItem() / segments + 1;
    ASSERT_NEAR(list->Content->Size()[axis], lines * cellSize[axis], 0.1);
  }

  Ref<RecyclableScrollView> list;
  int axis = 0;
  std::vector<Ref<RectTransform>> cells;
  std::vector<int> items;
};

class RecyclingRingTest : public RecyclingListTest, public testing::WithParamInterface<std::tuple<Direction, int>> {
 protected:
  RecyclingRingTest() {
    const Direction direction = std::get<0>(GetParam());
    const float breadth = 600.0f / static_cast<float>(segments);
    OpenList(direction, segments, direction == Direction::Vertical ? Vector2(breadth, 120) : Vector2(120, breadth));
  }

  // Initialised before the constructor's body runs, which already divides by it.
  const int segments = std::get<1>(GetParam());
};

INSTANTIATE_TEST_SUITE_P(ListsAndGrids, RecyclingRingTest,
                         testing::Combine(testing::Values(Direction::Vertical, Direction::Horizontal),
                                          testing::Values(1, 3)));

TEST_P(RecyclingRingTest, HoldsUnderRandomFlingsAndRefreshes) {
  int count = 100;
  Init(count);
  // Five lines of 120 fill the viewport of 600, and the ring holds three more.
  ASSERT_EQ(cells.size(), 8 * segments);
  int roundsAtTheEnd = 0;
  for (int round = 0; round < 150; ++round) {
    if (Random::Range(0, 5) == 0) {
      // The new count may be 0 or too small to fill the ring, which must keep its order even then.
      count = Random::Range(0, 40 * segments);
      Await(list->Refresh(count, Random::Range(0, 3) == 0));
    } else {
      Player.Drag("List", Vector2(812, 375) + Onwards() * Random::Range(-400.0f, 700.0f), Random::Range(1, 6));
    }
    for (int frames = Random::Range(1, 20); frames > 0; --frames) {
      // A failed ASSERT only leaves CheckRing itself, so the wrapper is needed to end the test.
      // Checking before each step covers every frame of a fling.
      ASSERT_NO_FATAL_FAILURE(CheckRing(count, segments)) << "Round " << round;
      Step();
    }
    roundsAtTheEnd += FirstItem() > 0 && std::ranges::max(items) == count - 1;
  }
  // Guards against a random run that hardly ever reaches the last item and so proves little.
  EXPECT_GT(roundsAtTheEnd, 5);
}

TEST_P(RecyclingRingTest, OneLongDragMovesTheItemsWithTheFingerAndFlingsReachBothEnds) {
  // The extra item starts a line of its own, which makes 31 lines and an end at 31 * 120 - 600 =
  // 3120. The drag below stops at 2000, well before it.
  Init(30 * segments + 1);
  Player.Press("List");
  for (int step = 1; step <= 40; ++step) {
    Player.MoveBy(Onwards() * 50.0f);
    ASSERT_NEAR(Scrolled(segments), step * 50, 0.1);
  }
  Player.Release();

  for (const auto& [speed, end] : {std::pair(9000.0f, 31 * 120 - 600), std::pair(-12000.0f, 0)}) {
    list->SetVelocity(Onwards() * speed);
    StepFor(4s);
    EXPECT_NEAR(Scrolled(segments), end, 0.1);
  }
}

TEST_F(RecyclingListTest, OnlyAHorizontalListKeepsItsPlaceOnARefresh) {
  for (const Direction direction : {Direction::Vertical, Direction::Horizontal}) {
    // Only the proportions of the prototype matter, since cells are stretched to the viewport's
    // breadth. Here 5 to 1 gives cells of 600 by 120.
    OpenList(direction, 1, direction == Direction::Vertical ? Vector2(5, 1) : Vector2(1, 5));
    // Without inertia the list stays exactly where the drag of 1000 leaves it. That place still
    // exists with 50 items, whose end is at 5400.
    list->HasInertia = false;
    Init(100);
    Player.Drag("List", Vector2(812, 375) + Onwards() * 1000.0f, 20);
    Await(list->Refresh(50, false));
    EXPECT_NEAR(Scrolled(), direction == Direction::Vertical ? 0 : 1000, 0.1);
  }
}

TEST_F(RecyclingListTest, ASecondInitOnlyRefreshesAndKeepsTheFirstCallbacks) {
  OpenList(Direction::Vertical, 1, {400, 100});
  Init(100);
  EXPECT_EQ(cells[0]->Size(), Vector2(600, 150));
  EXPECT_FALSE(Find("Prototype")->IsActiveSelf());
  Player.Drag("List", {812, 1200}, 20);
  ASSERT_GT(FirstItem(), 0);

  // The new callbacks report a failure if they are ever called, so the items checked below can
  // only come from the first ones. All six cells remain although the list now has 2 items.
  Await(list->InitAsync(2, [](const Ref<SceneObject>&) { ADD_FAILURE(); }, [](int, int) { ADD_FAILURE(); }));
  StepFor(1s);
  EXPECT_THAT(items, ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(RecyclingListTest, CellsAsLargeAsTheViewportStillScroll) {
  OpenList(Direction::Vertical, 1, {1, 1});
  list->IsElastic = false;
  // Ten cells of 600 can scroll by 5400, so the drag of 3000 stays within the list.
  Init(10);
  Player.Press("List");
  Player.MoveBy({0, 3000}, 60);
  EXPECT_NEAR(Scrolled(), 3000, 0.1);
}

TEST_F(RecyclingListTest, MayBeDestroyedWhileItInitialises) {
  OpenList(Direction::Vertical, 1, {100, 100});
  const Task<> initialisation = list->InitAsync(10, nullptr, nullptr);
  // Replaces the scene while the task is still pending. The task must end as abandoned and not
  // resume on the destroyed list.
  OpenScene("[]");
  Step(2);
  EXPECT_EQ(initialisation.Status(), TaskStatus::Abandoned);
}

TEST_F(RecyclingListTest, ABadSetupIsLoggedAndMakesNoCells) {
  const std::function<void()> faults[] = {
      [this] { list->PrototypeCell->SetSizeDelta({100, 0}); },
      [this] { list->Content->SetSize({0, 600}); },
      [this] { list->PrototypeCell = nullptr; },
      [this] { list->Direction = static_cast<Direction>(7); },
  };
  // Each fault is put into a freshly opened list before its initialisation. That must still
  // complete, and the drag afterwards must not add a second error.
  for (const auto& fault : faults) {
    OpenList(Direction::Vertical, 1, {100, 100});
    fault();
    Init(10);
    Player.Drag("List", {812, 700});
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_THAT(cells, IsEmpty());
  }
}

}  // namespace
}  // namespace ObelModel
