#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_channel.h"
#include "engine/assets/asset.h"

namespace Engine {

/// Calls a described method without arguments on the behaviours of the animated object: `[0.5, "OnStep"]`.
struct AnimationEvent {
  float Time = 0;
  std::string Method;

  static void Describe(TypeBuilder<AnimationEvent>& type);
};

/// A motion of an object and of those below it. It names them by path, so many objects can share it.
class AnimationClip final : public Asset {
 public:
  std::vector<AnimationChannel> Channels;
  std::vector<AnimationEvent> Events;
  bool Loops = false;

  /// In seconds: up to the last key or event, unless the clip states a longer one.
  float Length() const { return _length; }

  static void Describe(TypeBuilder<AnimationClip>& type);

 private:
  void Measure();

  float _length = 0;
};

/// A clip together with the objects that it moves.
class BoundClip {
 public:
  /// Warns of each channel whose target is not below `root`.
  BoundClip(std::shared_ptr<AnimationClip> clip, SceneObject& root);

  /// Shows the pose of `time`, which wraps round in a looping clip. A weight below 1 blends it with the current pose.
  void Show(double time, float weight = 1) const;
  /// Raises the events that lie from `from` up to but not including `to`, each at most once.
  void RaiseEvents(double from, double to) const;

 private:
  bool Wraps() const { return _clip->Loops && _clip->Length() > 0; }

  std::shared_ptr<AnimationClip> _clip;
  Ref<SceneObject> _root;
  /// One for each channel.
  std::vector<Ref<Managed>> _targets;
};

}  // namespace Engine
