/*
 * Advances every enabled animator once a frame through its states. An animator joins the shared
 * list when enabled and leaves it when disabled. Its `Advance` follows a raised trigger, moves the
 * time on, goes to the next state if the clip is over, and last shows the pose and raises the
 * events. Each change of state ends in `Enter`, which resets the time, the bound clip and the end
 * mark together.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/pass_list.h"
#include "engine/core/text.h"

namespace Engine {

/// The running animators in the order in which they began to run. One pass advances them all, since a subscription
/// for each cost a few cache misses apiece in its callback's bookkeeping once a scene outgrew the cache.
struct RunningAnimators {
  PassList<Animator, &Animator::_frameSlot> List;
  // Declared after the list, so it is destroyed first and no pass can reach a list that is gone.
  Subscription Frames = FrameLoop::Subscribe(FramePhase::Animation, [this] { Advance(); });

  /// Those that start during the pass wait for the next frame, and those that stop leave at once.
  void Advance() {
    if (List.HasGaps()) List.CloseGaps();
    List.ForEach([](Animator& animator) { Guarded([&animator] { animator.Advance(); }); });
  }
};

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
  type.Field("Name", &AnimatorState::Name)
      .Field("Clip", &AnimatorState::Clip)
      .Field("SpeedParameter", &AnimatorState::SpeedParameter)
      .Field("Next", &AnimatorState::Next)
      .Field("Triggers", &AnimatorState::Triggers)
      .AfterLoad([](AnimatorState& self) {
        // The order matters: the state borrows the clip's name first, and then a nameless clip
        // takes the state's. A state "Idle" with an unnamed clip gives a clip "Idle", the name
        // that warnings show.
        if (self.Clip && self.Name.empty()) self.Name = self.Clip->Name();
        if (self.Clip && self.Clip->Name().empty()) self.Clip->SetName(self.Name);
      });
}

void Animator::Play(std::string_view state) {
  // The first of several states with one name wins. Playing the current state starts it again.
  const auto found = std::ranges::find(_states, state, &AnimatorState::Name);
  if (found == _states.end()) return Console::Warning(Format("{0} has no state \"{1}\".", Owner().Path(), state));
  Enter(found - _states.begin());
}

std::string Animator::CurrentState() const { return _current < _states.size() ? _states[_current].Name : ""; }

std::vector<std::shared_ptr<AnimationClip>> Animator::Clips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const AnimatorState& state : _states) {
    if (state.Clip) clips.push_back(state.Clip);
  }
  return clips;
}

float Animator::Parameter(const std::string& name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second;
}

void Animator::OnEnabled() { Global<RunningAnimators>::Get().List.Add(*this); }

void Animator::OnDisabled() {
  if (auto* running = Global<RunningAnimators>::Find()) running->List.Remove(*this);
  if (KeepsStateWhileDisabled) return;
  _raisedTriggers.clear();
  // Parameters outlast this reset. Without any states 0 is out of range, which `Advance` and
  // `CurrentState` check for.
  Enter(0);
}

void Animator::Advance() {
  if (_current >= _states.size()) return;
  // Comes before the state is read, since it may change it, and before the return below, so that a
  // state without a clip or with an ended one can still be left.
  FollowTrigger();
  const AnimatorState& state = _states[_current];
  if (!state.Clip || _hasEnded) return;

  // Time never runs backwards, as `RaiseEvents` needs `from` to be no later than `to`. A named
  // parameter without a value counts as 0 and holds the clip still.
  const float speed = state.SpeedParameter.empty() ? 1 : std::max(0.0f, Parameter(state.SpeedParameter));
  const double before = std::exchange(_time, _time + Clock::Delta() * speed);
  const double now = _time;
  // Strictly greater, because `RaiseEvents` leaves out its upper bound. If a clip ended at exactly
  // its length, an event at that time would never be raised.
  const bool hasPlayedOnce = now > state.Clip->Length();
  _hasEnded = hasPlayedOnce && !state.Clip->Loops;
  if (!_playing) _playing = std::make_shared<BoundClip>(state.Clip, Owner());

  // `Play` resets `_playing`, both here and when an event's receiver calls it, so this copy keeps
  // the old clip alive to the end of the frame.
  const std::shared_ptr<BoundClip> playing = _playing;
  // Goes ahead of the events, so that a state which a receiver chooses with `Play` is not
  // overridden by `Next`.
  if (hasPlayedOnce && !state.Next.empty()) Play(state.Next);
  playing->Show(now);
  playing->RaiseEvents(before, now);
}

void Animator::FollowTrigger() {
  // Triggers are tried in the order of their names. Only the one that is followed is used up;
  // others stay raised for the states to come. The loop must end there, because `_current` has
  // changed.
  for (const auto& [trigger, state] : _states[_current].Triggers) {
    if (_raisedTriggers.erase(trigger) != 0) return Play(state);
  }
}

void Animator::Enter(size_t state) {
  _current = state;
  _time = 0;
  _playing.reset();
  _hasEnded = false;
}

// Makes a misspelt destination fail the load, where `Play` would only warn in the middle of a run.
void Animator::Validate() const {
  const auto require = [this](const std::string& name) {
    if (std::ranges::count(_states, name, &AnimatorState::Name) == 0) {
      throw FormatError(Format("There is no state \"{0}\".", name));
    }
  };
  for (const AnimatorState& state : _states) {
    if (!state.Next.empty()) require(state.Next);
    for (const auto& [trigger, destination] : state.Triggers) require(destination);
  }
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Base<Behaviour>()
      .Field("States", &Animator::_states)
      .Field("Parameters", &Animator::_parameters)
      .Field("KeepsStateWhileDisabled", &Animator::KeepsStateWhileDisabled)
      .Property("CurrentState", &Animator::CurrentState)
      .Method("Play", &Animator::Play)
      .Method("Parameter", &Animator::Parameter)
      .Method("SetParameter", &Animator::SetParameter)
      .Method("SetTrigger", &Animator::SetTrigger)
      .AfterLoad(&Animator::Validate);
}

}  // namespace Engine
