/*
 * Injects pointer events and steps frames to check when input takes effect, which finger leads,
 * and what switching multi-touch off ignores. Injected events wait until the next Step, so a test
 * must step before it reads them.
 */
#include "engine/device/input.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using enum PointerAction;

class InputTest : public EngineTest {
 protected:
  void StepWith(std::initializer_list<PointerInput> inputs) {
    for (const PointerInput& input : inputs) Input::Inject(input);
    Step();
  }
};

TEST_F(InputTest, InputCountsInTheNextFrameOnly) {
  Input::Inject({Down, {10, 10}});
  EXPECT_EQ(Input::TouchCount(), 0);

  StepWith({{Move, {12, 15}}, {Move, {13, 20}}});
  EXPECT_EQ(Input::Events().size(), 3);
  // The delta spans the whole frame, from the press at (10, 10) to the last move at (13, 20).
  EXPECT_EQ(Input::FirstTouchDelta(), Vector2(3, 10));

  Input::Inject({Move, {50, 50}});
  // The second frame has no input: events and delta are empty again, while position and touch
  // count persist.
  Step(2);
  EXPECT_THAT(Input::Events(), IsEmpty());
  EXPECT_EQ(Input::FirstTouchDelta(), Vector2());
  EXPECT_EQ(Input::PointerPosition(), Vector2(50, 50));
  EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, TheOldestFingerLeadsAndHandsOverWithoutAJump) {
  StepWith({{Down, {10, 10}, 1}, {Down, {500, 500}, 2}, {Move, {510, 500}, 2}});
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));

  StepWith({{Up, {10, 10}, 1}, {Move, {520, 500}, 2}, {Move, {521, 500}, 2}});
  EXPECT_EQ(Input::PointerPosition(), Vector2(521, 500));
  // Finger 2 last stood at 510, yet only its step from 520 to 521 counts: neither the change of
  // finger nor the first move after it may show as movement.
  EXPECT_EQ(Input::FirstTouchDelta(), Vector2(1, 0));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItIsLifted) {
  Input::SetMultiTouchEnabled(false);
  StepWith({{Down, {10, 10}, 1}, {Down, {500, 500}, 2}, {Up, {10, 10}, 1}, {Move, {510, 500}, 2}, {Up, {510, 500}, 2}});

  EXPECT_THAT(Input::Events(), testing::Each(testing::Field(&PointerInput::Pointer, 1)));
  // Only finger 1's press and lift remain. Finger 2 stays ignored even after finger 1 has gone.
  EXPECT_EQ(Input::Events().size(), 2);
  EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
}

}  // namespace
}  // namespace Engine
