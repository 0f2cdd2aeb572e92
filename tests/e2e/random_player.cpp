/*
 * Turns a seeded stream of random numbers into touches on the running game. Act picks one habit by
 * its share; the habits choose their points through Aim, which looks for uncovered objects with a
 * suitable handler, and move the game on through the fingers or the sandbox. Interrupt mixes in a
 * second finger or a loss of focus while the first finger is down.
 */
#include "e2e/random_player.h"

#include "engine/core/text.h"
#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/pointer/pointer_event.h"
#include "framework/model.h"

namespace ObelModel {
namespace {

bool IsWayHome(const SceneObject& object) { return Contains(object.Path(), "Hud/Back"); }

template <class Handler>
void FindTargets(SceneObject& object, std::vector<Ref<SceneObject>>& targets) {
  if (!object.IsActiveInHierarchy()) return;
  bool isTarget = false;
  // An object with several such handlers is still listed once, so it is no likelier to be chosen
  // than the others.
  object.ForEachBehaviour<Handler>([&](Handler&) { isTarget = true; });
  if (isTarget && !IsWayHome(object)) targets.emplace_back(object);
  object.ForEachChild([&](SceneObject& child) { FindTargets<Handler>(child, targets); });
}

}  // namespace

RandomPlayer::RandomPlayer(Sandbox& sandbox, unsigned seed)
    : _sandbox(sandbox), _random(seed), _finger(sandbox), _otherFinger(sandbox, 1) {}

void RandomPlayer::Act() {
  // Each with its share of a hundred.
  constexpr std::pair<void (RandomPlayer::*)(), int> Habits[] = {
      {&RandomPlayer::Drag, 58}, {&RandomPlayer::Tap, 22}, {&RandomPlayer::TapQuickly, 5},
      {&RandomPlayer::Hold, 4},  {&RandomPlayer::Wait, 7}, {&RandomPlayer::LookAway, 4},
  };
  if (IsRestless && OneIn(25)) return TryToLeave();
  // The draw is from 0 to 99 and the shares add up to 100, so one habit is always found. A draw of
  // 60 leaves 2 after Drag and -20 after Tap, so Tap is done.
  int draw = Below(100);
  for (const auto& [habit, share] : Habits) {
    draw -= share;
    if (draw < 0) return (this->*habit)();
  }
}

void RandomPlayer::Tap() { _finger.Tap(Aim<PointerHandler>()); }

void RandomPlayer::TapQuickly() {
  // All in one frame, before the game has answered the first.
  const Vector2 first = Aim<ClickHandler>();
  // Half the time both clicks land on the same point, otherwise the second is aimed afresh. The
  // one step comes after all four events.
  for (const Vector2& point : {first, OneIn(2) ? first : Aim<ClickHandler>()}) {
    Input::Inject({PointerAction::Down, point});
    Input::Inject({PointerAction::Up, point});
  }
  _sandbox.Step();
}

void RandomPlayer::Hold() {
  _finger.Press(Aim<PointerDownHandler>());
  _sandbox.Step(Below(60));
  Interrupt();
  _finger.Release();
}

void RandomPlayer::Drag() {
  _finger.Press(Aim<DragHandler>());
  _finger.MoveBy(OneIn(4) ? Vector2(-30, 0) : Vector2(0, 30));
  Interrupt();
  // Aimed after the press and the first move, so it goes by what accepts a drop while the drag is
  // under way.
  const Vector2 destination = Aim<DropHandler>();
  _finger.MoveTo(destination, 1 + Below(3));
  _finger.Release();
}

void RandomPlayer::Wait() { _sandbox.Step(1 + Below(30)); }

void RandomPlayer::LookAway() {
  Application::SetFocus(false);
  // Half the time the game just loses focus without being paused.
  Application::SetPaused(OneIn(2));
  _sandbox.Step(Below(10));
  Application::SetPaused(false);
  Application::SetFocus(true);
  _sandbox.Step();
}

void RandomPlayer::TryToLeave() {
  const Ref<SceneObject> back = SceneObject::Find("Hud/Back");
  // The first finger may be in the middle of a hold or drag, as Interrupt calls this too.
  _otherFinger.Tap(back ? ScreenPoint(back) : Aim<ClickHandler>());
}

void RandomPlayer::Interrupt() {
  if (IsRestless && OneIn(25)) TryToLeave();
  if (OneIn(30)) LookAway();
  if (OneIn(20)) _otherFinger.Tap(Aim<ClickHandler>());
  if (OneIn(20)) {
    const Vector2 start = Aim<DragHandler>();
    _otherFinger.Drag(start, Aim<DropHandler>());
  }
}

template <class Handler>
Vector2 RandomPlayer::Aim() {
  if (OneIn(10)) return AnyPoint();
  std::vector<Ref<SceneObject>> targets;
  World::Get().ForEachRoot([&](SceneObject& root) { FindTargets<Handler>(root, targets); });
  // A target that is covered at its middle is struck off and another is drawn, so the loop ends
  // after at most one try for each.
  while (!targets.empty()) {
    const Ref<SceneObject> target = targets[Below(static_cast<int>(targets.size()))];
    const Vector2 middle = ScreenPoint(target).Pixels;
    if (const Ref<SceneObject> hit = HitTest(middle).Object; hit && hit->IsBelow(*target)) return middle;
    std::erase(targets, target);
  }
  return AnyPoint();
}

Vector2 RandomPlayer::AnyPoint() {
  // A mouse that is held can leave the window.
  constexpr int Margin = 40;
  // On a screen 1000 wide, x runs from -40 to 1039.
  const Vector2 point{Below(Screen::Width() + 2 * Margin) - Margin, Below(Screen::Height() + 2 * Margin) - Margin};
  const Ref<SceneObject> hit = HitTest(point).Object;
  // Draws again when the point would hit the way home.
  return hit && IsWayHome(*hit) ? AnyPoint() : point;
}

}  // namespace ObelModel
