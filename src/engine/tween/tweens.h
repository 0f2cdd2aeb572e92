#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Engine {

using TweenGetter = Callback<float(), struct TweenGetterTag>;
using TweenSetter = Callback<void(float), struct TweenSetterTag>;

/// Anything whose colour can be tweened: sprites, UI graphics, texts.
template <class T>
concept Tinted = std::derived_from<T, Managed> && requires(T& target) { target.SetTint(Color(target.Tint())); };

/// Starts the usual tweens. Each goes from the value that it finds when it begins, takes `duration` seconds of game
/// time, and throws `NullReferenceError` for an empty target.
class Tweens {
 public:
  /// The world position, the local position, and the anchored position of a UI rectangle.
  static Tween Move(const Ref<SceneObject>& target, Vector3 to, float duration);
  static Tween LocalMove(const Ref<SceneObject>& target, Vector3 to, float duration);
  static Tween AnchoredMove(const Ref<SceneObject>& target, Vector2 to, float duration);
  /// Moves the local position along one arc that rises `height` above the straight way.
  static Tween Jump(const Ref<SceneObject>& target, Vector3 to, float height, float duration);
  /// Throws the local position back and forth `vibrato` times a second, by up to `strength` at first and less and
  /// less after. Each throw is off the opposite of the last by up to `randomness` degrees. It adds to other motion and
  /// ends where it began. Linear unless another ease is set.
  static Tween Shake(const Ref<SceneObject>& target, Vector3 strength, float duration, int vibrato = 10,
                     float randomness = 90);

  static Tween Scale(const Ref<SceneObject>& target, Vector3 to, float duration);
  /// Turns to a world rotation the shorter way.
  static Tween Rotate(const Ref<SceneObject>& target, Vector3 to, float duration);
  /// Adds to the local rotation, whole turns included.
  static Tween RotateBy(const Ref<SceneObject>& target, Vector3 degrees, float duration);

  template <Tinted T>
  static Tween Tint(const Ref<T>& target, Color to, float duration) {
    return Between(
        *target, to.ToVector(), duration, [](T& self) { return self.Tint().ToVector(); },
        [](T& self, Vector4 channels) { self.SetTint(Color::FromVector(channels)); });
  }
  /// Changes the opacity alone.
  template <Tinted T>
  static Tween Fade(const Ref<T>& target, float to, float duration) {
    return Between(
        *target, to, duration, [](T& self) { return self.Tint().a; },
        [](T& self, float alpha) { self.SetTint(self.Tint().WithAlpha(alpha)); });
  }

  /// Any number. With a `target` the tween ends when that is destroyed, so the callbacks may capture it.
  static Tween Float(TweenGetter get, TweenSetter set, float to, float duration, const Ref<Managed>& target = {});

  /// Any value of `target` that can be added and scaled; `get` and `set` are members or take the target first.
  template <std::derived_from<Managed> T, class V>
  static Tween Between(T& target, V to, float duration, auto get, auto set) {
    return Tween::Start(&target, duration, [=, &target]() -> Tween::Step {
      return [=, &target, from = V(std::invoke(get, target))](float progress) {
        std::invoke(set, target, from * (1 - progress) + to * progress);
      };
    });
  }

  static void Describe(TypeBuilder<Tweens>& type);
};

}  // namespace Engine
