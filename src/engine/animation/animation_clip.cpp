/*
 * Holds motions that many objects can share and binds them to one object at a time. A clip settles
 * its length when it is loaded; a `BoundClip` finds the channels' targets once, in its
 * constructor. Its owner then passes a time that keeps growing to `Show` and `RaiseEvents`, and
 * both wrap it for looping clips.
 */
#include "engine/animation/animation_clip.h"

#include <cmath>

#include "engine/core/console.h"
#include "engine/core/text.h"

namespace Engine {

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
  type.Field("Time", &AnimationEvent::Time).Field("Method", &AnimationEvent::Method);
}

void AnimationClip::Measure() {
  // The length starts at what the clip states and can only grow: with a last key at 1.5, a stated
  // 2 stays and a stated 1 becomes 1.5.
  for (const AnimationChannel& channel : Channels) _length = std::max(_length, channel.End());
  for (const AnimationEvent& event : Events) _length = std::max(_length, event.Time);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Base<Asset>()
      .Field("Channels", &AnimationClip::Channels)
      .Field("Events", &AnimationClip::Events)
      .Field("Loops", &AnimationClip::Loops)
      .Field("Length", &AnimationClip::_length)
      .AfterLoad(&AnimationClip::Measure);
}

BoundClip::BoundClip(std::shared_ptr<AnimationClip> clip, SceneObject& root) : _clip(std::move(clip)), _root(root) {
  for (const AnimationChannel& channel : Require(_clip).Channels) {
    // Empty targets are stored too, because `Show` pairs targets and channels by index.
    if (_targets.emplace_back(channel.FindTarget(root))) continue;
    Console::Warning(Format("The clip \"{0}\" finds no \"{1}\" at {2}.", _clip->Name(), channel.Target(), root.Path()));
  }
}

void BoundClip::Show(double time, float weight) const {
  // Wrapped as a double and narrowed afterwards, which keeps a long-running loop precise.
  const auto clipTime = static_cast<float>(Wraps() ? std::fmod(time, _clip->Length()) : time);
  for (size_t i = 0; i < _targets.size(); ++i) {
    if (_targets[i]) At(_clip->Channels, static_cast<long long>(i)).Apply(*_targets[i], clipTime, weight);
  }
}

void BoundClip::RaiseEvents(double from, double to) const {
  const double length = _clip->Length();
  for (const AnimationEvent& event : _clip->Events) {
    double due = event.Time;
    // Moves the event to its first round at or after `from`. With a length of 2, an event at 0.5
    // and a frame from 6.4 to 6.6, three rounds are added and it is due at 6.5.
    if (Wraps() && due < from) due += std::ceil((from - due) / length) * length;
    if (due < from || due >= to || !_root || _root->SendMessage(event.Method)) continue;
    Console::Warning(Format("Nothing at {0} receives the animation event \"{1}\".", _root->Path(), event.Method));
  }
}

}  // namespace Engine
