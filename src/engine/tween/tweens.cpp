/*
 * Builds the ready-made tweens on `Tween::Start`, mostly through `Between`, which interpolates
 * from a getter's value to a target value. The outer lambda runs when the motion begins and
 * captures the start; the lambda it returns is the step, called with the eased progress. That
 * progress may leave the range from 0 to 1, so the steps extrapolate instead of clamping. Jumps
 * and shakes use its fractional part, which repeats their shape on each incremental loop.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

constexpr int MostThrows = 1000;

/// The offsets that a shake passes through; the first and the last are zero.
std::vector<Vector3> ShakePath(Vector3 strength, int throws, float randomness) {
  std::vector<Vector3> path(throws + 1);
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < throws; ++i) {
    // Half a turn plus a random deviation sends each throw roughly against the last.
    angle += 180 + Random::Range(-randomness, randomness);
    const Vector3 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), Random::Range(-1.0f, 1.0f));
    // The strength fades evenly: 4 throws give the three inner points 1, 2/3 and 1/3 of it.
    path[i] = direction * strength * (1 - static_cast<float>(i - 1) / static_cast<float>(throws - 1));
  }
  return path;
}

/// Script code has no templates, so it reaches a colour through the target's description.
Tween TweenDescribedTint(const Ref<Managed>& target, Color to, Vector4 channels, float duration) {
  const FieldInfo* tint = target->GetType().FindField("Tint");
  if (!tint) throw ArgumentError(Format("{0} has no tint.", target->GetType().Name()));
  const auto get = [tint](Managed& self) { return tint->Get(Value::Of(self)).As<Color>().ToVector(); };
  return Tweens::Between(*target, to.ToVector(), duration, get, [=](Managed& self, Vector4 color) {
    // Channels weighted 0 take the colour's current value, read anew at each step, so a fade
    // leaves room for other changes to red, green and blue.
    tint->Set(Value::Of(self), Value::Of(Color::FromVector(glm::mix(get(self), color, channels))));
  });
}

}  // namespace

Tween Tweens::Move(const Ref<SceneObject>& target, Vector3 to, float duration) {
  return Between(*target, to, duration, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Tweens::LocalMove(const Ref<SceneObject>& target, Vector3 to, float duration) {
  return Between(*target, to, duration, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

// The rectangle is looked up at each step and not captured, because the tween watches only the
// object's lifetime.
Tween Tweens::AnchoredMove(const Ref<SceneObject>& target, Vector2 to, float duration) {
  return Between(
      *target, to, duration, [](SceneObject& self) { return self.GetRect()->AnchoredPosition(); },
      [](SceneObject& self, Vector2 position) { self.GetRect()->SetAnchoredPosition(position); });
}

Tween Tweens::Jump(const Ref<SceneObject>& target, Vector3 to, float height, float duration) {
  // Dereferencing makes an empty target throw here, in the caller, and not later in a frame.
  return Tween::Start(&*target, duration, [=]() -> Tween::Step {
    return [=, from = target->LocalPosition()](float progress) {
      const float arc = progress - std::floor(progress);
      // The parabola is 0 at both ends and peaks halfway: at 0.5, 4 * 0.5 * 0.5 is 1, the full
      // `height`.
      target->SetLocalPosition(glm::mix(from, to, progress) + Vector3(0, 4 * height * arc * (1 - arc), 0));
    };
  });
}

Tween Tweens::Shake(const Ref<SceneObject>& target, Vector3 strength, float duration, int vibrato, float randomness) {
  // 10 throws a second for 0.5 seconds make 5. At least 2 are needed for one point that is not
  // zero, and the upper limit bounds the path's size.
  const int throws = Clamp(Truncate(static_cast<float>(vibrato) * duration), 2, MostThrows);
  const auto begin = [=]() -> Tween::Step {
    return [=, path = ShakePath(strength, throws, randomness), shown = Vector3()](float progress) mutable {
      // A progress of 1 wraps to 0, where the path is zero as well, so the shake still ends
      // without an offset.
      const float along = (progress - std::floor(progress)) * static_cast<float>(throws);
      // Keeps `leg + 1` inside the path even if rounding brings `along` up to `throws`.
      const int leg = Clamp(Truncate(along), 0, throws - 1);
      const Vector3 offset = Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
      // Takes back the offset shown last before adding the new one, so movement from elsewhere in
      // between is kept.
      target->SetLocalPosition(target->LocalPosition() - std::exchange(shown, offset) + offset);
    };
  };
  return Tween::Start(&*target, duration, begin).WithEase(Easing::Linear);
}

Tween Tweens::Scale(const Ref<SceneObject>& target, Vector3 to, float duration) {
  return Between(*target, to, duration, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Tweens::Rotate(const Ref<SceneObject>& target, Vector3 to, float duration) {
  return Tween::Start(&*target, duration, [=]() -> Tween::Step {
    const Vector3 from = target->Rotation();
    Vector3 turn;
    // Brings each axis to between -180 and 180 degrees: from 350 to 10 the difference of -340
    // becomes 20, and the turn ends at 370, the same direction.
    for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(to[axis] - from[axis], 360.0f);
    return [=](float progress) { target->SetRotation(from + turn * progress); };
  });
}

Tween Tweens::RotateBy(const Ref<SceneObject>& target, Vector3 degrees, float duration) {
  return Tween::Start(&*target, duration, [=]() -> Tween::Step {
    return [=, from = target->LocalRotation()](float progress) { target->SetLocalRotation(from + degrees * progress); };
  });
}

Tween Tweens::Float(TweenGetter get, TweenSetter set, float to, float duration, const Ref<Managed>& target) {
  // `Get` instead of a dereference, because this tween may go without a target.
  return Tween::Start(target.Get(), duration, [get = std::move(get), set = std::move(set), to]() -> Tween::Step {
    return [=, from = get()](float progress) { set(std::lerp(from, to, progress)); };
  });
}

void Tweens::Describe(TypeBuilder<Tweens>& type) {
  type.Static("Move", &Move)
      .Static("LocalMove", &LocalMove)
      .Static("AnchoredMove", &AnchoredMove)
      .Static("Jump", &Jump)
      .Static("Shake", &Shake, 10, 90.0f)
      .Static("Scale", &Scale)
      .Static("Rotate", &Rotate)
      .Static("RotateBy", &RotateBy)
      .Static("Tint", [](const Ref<Managed>& target, Color to,
                         float duration) { return TweenDescribedTint(target, to, Vector4(1), duration); })
      .Static("Fade",
              [](const Ref<Managed>& target, float to, float duration) {
                // Only the alpha of this colour counts; the weights drop its other channels.
                return TweenDescribedTint(target, Color().WithAlpha(to), {0, 0, 0, 1}, duration);
              })
      .Static("Float", &Float, nullptr);
}

}  // namespace Engine
