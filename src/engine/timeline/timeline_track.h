#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace Engine {

class Director;

/// What a clip keeps for one playback, from the director's first `Play` until it stops.
class ClipBehaviour {
 public:
  virtual ~ClipBehaviour() = default;
};

/// A stretch of a track, in seconds. Each kind of track derives the clip that it takes.
class TimelineClip : public Reflected {
 public:
  double Start = 0;
  /// A clip of no duration is in effect for the one moment at which playback passes it.
  double Duration = 0;
  /// How long the weight takes to rise at the start and to fall at the end.
  double FadeIn = 0;
  double FadeOut = 0;
  /// For people; a track may rewrite it.
  std::string DisplayName;

  double End() const { return Start + Duration; }
  /// From 0 to 1 within the clip, whose end is not part of it; 0 outside.
  float WeightAt(double time) const;

  /// Null for a clip that keeps nothing.
  virtual std::shared_ptr<ClipBehaviour> CreateBehaviour() { return nullptr; }

  static void Describe(TypeBuilder<TimelineClip>& type);
};

/// A clip as its track's mixer sees it in the current frame.
struct MixerInput {
  std::shared_ptr<TimelineClip> Clip;
  std::shared_ptr<ClipBehaviour> Behaviour;
  float Weight = 0;
  /// Since the clip's start.
  double Time = 0;

  /// Both throw `InvalidCastError` for another kind.
  template <class T>
  T& ClipAs() const {
    return Cast<T>(Clip.get());
  }
  template <class T>
  T& BehaviourAs() const {
    return Cast<T>(Behaviour.get());
  }

 private:
  template <class T>
  static T& Cast(auto* object) {
    if (auto* match = dynamic_cast<T*>(object)) return *match;
    throw InvalidCastError("The track holds a clip of another kind.");
  }
};

/// How the playhead came to where it is.
struct TimelineFrame {
  double Time = 0;
  /// How far it has played since the last frame: 0 in the first, and after a jump.
  double Delta = 0;
  /// False when a paused timeline shows a new time, and when it shows its end.
  bool IsPlaying = true;
};

/// Turns a track's weighted clips into their effect, for one playback. What its callbacks throw is logged.
class TimelineMixer {
 public:
  virtual ~TimelineMixer() = default;

  /// One for each clip, in the track's order. They are in place from `OnCreated` on.
  std::vector<MixerInput> Inputs;

  /// `director` is empty for a playback that has none.
  virtual void OnCreated(const Ref<Director>& /*director*/) {}
  virtual void ProcessFrame(const TimelineFrame& frame) = 0;
  /// The playhead stands still, because of a pause or because game time does. It may be told again and again.
  virtual void OnHalted() {}
  virtual void OnStopped() {}
};

/// A row of clips. A new kind of track derives from `TrackOf` and makes its own mixer.
class TimelineTrack : public Reflected {
 public:
  virtual std::vector<std::shared_ptr<TimelineClip>> AllClips() const = 0;
  virtual std::unique_ptr<TimelineMixer> CreateMixer() = 0;

  static void Describe(TypeBuilder<TimelineTrack>& type) { type.Base<Reflected>(); }
};

/// A track that takes one kind of clip, which a scene file therefore need not name.
template <std::derived_from<TimelineClip> Clip>
class TrackOf : public TimelineTrack {
 public:
  std::vector<std::shared_ptr<Clip>> Clips;

  std::vector<std::shared_ptr<TimelineClip>> AllClips() const override { return {Clips.begin(), Clips.end()}; }

  static void Describe(TypeBuilder<TrackOf>& type) {
    type.template Base<TimelineTrack>().Field("Clips", &TrackOf::Clips).AfterLoad([](TrackOf& self) {
      for (const auto& clip : self.Clips) Require(clip);
    });
  }
};

}  // namespace Engine
