#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

/// One thing that an `Animator` can be doing. A state and its clip share a name unless each has its own.
struct AnimatorState {
  std::string Name;
  /// Null for a state that moves nothing.
  std::shared_ptr<AnimationClip> Clip;
  /// The float parameter that scales the clip's speed; empty for none.
  std::string SpeedParameter;
  /// The state that follows when the clip has played once; empty to stay.
  std::string Next;
  /// The state to which each trigger leads from here.
  std::map<std::string, std::string> Triggers;

  static void Describe(TypeBuilder<AnimatorState>& type);
};

/// Plays one of its states at a time on its object, in game time. It starts in the first one.
class Animator final : public Behaviour {
 public:
  /// Whether it goes on from where it was, rather than from the first state, after it has been switched off.
  bool KeepsStateWhileDisabled = false;

  /// Starts a state from its beginning. An unknown name is a warning.
  void Play(std::string_view state);
  /// Empty for an animator without states.
  std::string CurrentState() const;
  /// The states' clips, in their order.
  std::vector<std::shared_ptr<AnimationClip>> Clips() const;

  /// 0 for a parameter that has no value.
  float Parameter(const std::string& name) const;
  void SetParameter(const std::string& name, float value) { _parameters[name] = value; }
  /// The trigger stays raised until a state that lists it uses it up.
  void SetTrigger(const std::string& name) { _raisedTriggers.insert(name); }

  static void Describe(TypeBuilder<Animator>& type);

 private:
  friend struct RunningAnimators;

  void OnEnabled() override;
  void OnDisabled() override;

  /// Only for a running animator.
  void Advance();
  void FollowTrigger();
  void Enter(size_t state);
  void Validate() const;

  // Together, since a frame reads no more of an animator without states.
  std::vector<AnimatorState> _states;
  size_t _current = 0;

  std::map<std::string, float> _parameters;
  std::set<std::string> _raisedTriggers;
  double _time = 0;
  /// Made in a state's first frame. Shared with the running frame, in which a clip may cause another to be played.
  std::shared_ptr<BoundClip> _playing;
  /// A clip that has ended leaves its objects to others.
  bool _hasEnded = false;
  /// The place among the running animators, which a frame advances in one pass.
  size_t _frameSlot = NoPlace;
};

}  // namespace Engine
