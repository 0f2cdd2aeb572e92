/*
 * Registers the engine's types with the given assembly in groups by subject, from the core and
 * scene classes to the timeline. Graphics and UI types come from helper functions of their own,
 * and the rest are listed here as template arguments. A type that belongs to neither helper stays
 * unregistered here until it is added to one of the lists.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"
#include "engine/assets/asset.h"
#include "engine/assets/catalogue.h"
#include "engine/core/assembly.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/device/web_request.h"
#include "engine/graphics/graphics_types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/application.h"
#include "engine/scene/rect_transform.h"
#include "engine/timeline/activation_track.h"
#include "engine/timeline/animation_track.h"
#include "engine/timeline/audio_track.h"
#include "engine/timeline/director.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_types.h"

namespace Engine {

void AddEngineTypes(Assembly& assembly) {
  assembly.Add<CancellationSource, CancellationToken, Clock, Random, Rect, Waits>();
  assembly.Add<Application, Behaviour, Keep, LoadedScene, Managed, RectTransform, SceneObject>();
  assembly.Add<Asset, Catalogue, TextAsset>();
  // `Input` and `Preferences` have static members only, so they are used without an object.
  assembly.Add<Input, Preferences, Screen>();
  // `HttpClient` is not among these: unlike the three, it has no `Describe` function.
  assembly.Add<DownloadHandler, WebForm, WebRequest>();
  AddGraphicsTypes(assembly);
  AddUiTypes(assembly);
  assembly.Add<Easing, LoopMode, Tween, Tweens>();
  assembly.Add<BoxCollider, RigidBody>();
  assembly.Add<AudioClip, AudioGroup, AudioMixer, AudioSource>();
  assembly.Add<AnimationClip, Animator, ParticleEmitter>();
  assembly
      .Add<ActivationTrack, AnimationTrack, AnimationTrackClip, AudioTrack, AudioTrackClip, Director, DirectorState>();
}

}  // namespace Engine
