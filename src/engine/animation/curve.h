#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/tween/easing.h"

namespace Engine {

/// A value at a time, written as `[time, value]` or `[time, value, ease]`. The ease shapes the way to it.
template <class T>
struct Keyframe {
  float Time = 0;
  T Level{};
  Easing Ease = Easing::Linear;

  static void Describe(TypeBuilder<Keyframe>& type) {
    type.Field("Time", &Keyframe::Time).Field("Value", &Keyframe::Level).Field("Ease", &Keyframe::Ease);
  }
};

/// A value that changes over time, written as the list of its keys. Beyond its ends it stays as it is there.
template <class T>
struct Keyframes {
  /// The two keys that a time lies between, and the share of the way from the first to the second.
  struct Stretch {
    const T& From;
    const T& To;
    float Share;
  };

  /// In the order of their times.
  std::vector<Keyframe<T>> Keys;

  /// There must be a key.
  Stretch Locate(float time) const {
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe<T>::Time);
    if (next == Keys.begin()) return {next->Level, next->Level, 0};
    const Keyframe<T>& last = next[-1];
    if (next == Keys.end()) return {last.Level, last.Level, 0};
    return {last.Level, next->Level, Eased(next->Ease, (time - last.Time) / (next->Time - last.Time))};
  }

  /// Without keys: 0, or white.
  T Evaluate(float time) const {
    if (Keys.empty()) return T();
    const auto [from, to, share] = Locate(time);
    if constexpr (std::same_as<T, Color>) {
      return Lerp(from, to, share);
    } else {
      return from + (to - from) * share;
    }
  }

  static void Describe(TypeBuilder<Keyframes>& type) {
    type.Field("Keys", &Keyframes::Keys).AfterLoad([](Keyframes& self) {
      if (!std::ranges::is_sorted(self.Keys, {}, &Keyframe<T>::Time)) throw FormatError("The keys are out of order.");
    });
    if constexpr (!std::same_as<T, Value>) type.Method("Evaluate", &Keyframes::Evaluate);
  }
};

using Curve = Keyframes<float>;
/// Colours, usually over times from 0 to 1.
using Gradient = Keyframes<Color>;

}  // namespace Engine
