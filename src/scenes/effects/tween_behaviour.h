#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/model.h"

namespace ObelModel {

/// Base of the behaviours that run one tween at a time. By default it stops, where it is, when the object is hidden.
class TweenBehaviour : public Behaviour {
 protected:
  void Stop() const { _tween.Kill(); }
  /// Stops the tween that ran before.
  void Play(Tween tween) { std::exchange(_tween, std::move(tween)).Kill(); }

  void OnDisabled() override { Stop(); }
  void OnDestroyed() override { Stop(); }

 private:
  Tween _tween;
};

}  // namespace ObelModel
