#pragma once

#include "engine/core/pass_list.h"
#include "engine/core/ref.h"

namespace Engine {

class SceneObject;

/// Code and data attached to a scene object. The engine calls the callbacks below, each inside its own catch that
/// logs. A behaviour runs while it is enabled and its object is active in the hierarchy.
///
/// Make one with `SceneObject::AddBehaviour` or in a scene file. The constructor only sets defaults: the owner and
/// the stored fields are in place from `OnCreated` on.
class Behaviour : public Managed {
 public:
  /// Throws `NullReferenceError` once the behaviour is destroyed.
  SceneObject& Owner() const;
  /// The owner's name.
  const std::string& Name() const override;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return _slot != NoPlace; }

  /// Removes the behaviour from its object at the end of the frame.
  void Destroy();

  static void Describe(TypeBuilder<Behaviour>& type);

 protected:
  /// Once, when the object is first active, even if the behaviour is disabled.
  virtual void OnCreated() {}
  /// Whenever the behaviour starts or stops running; it also stops before it is destroyed.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  /// Once, before the first of the per-frame callbacks.
  virtual void OnStart() {}
  /// The per-frame callbacks. Those given here tell the world that the class has none of its own, and the world then
  /// stops calling them, so that a frame does not reach every behaviour three times; an override never calls them.
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  /// Only when `OnCreated` has run. Links to the behaviour and its object still work here.
  virtual void OnDestroyed() {}

  virtual void OnAppFocus(bool /*hasFocus*/) {}
  virtual void OnAppPause(bool /*isPaused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Application;
  friend class SceneObject;
  friend class World;

  /// Calls whichever of the created, enabled and disabled callbacks the current state asks for.
  void Refresh();
  /// The last callbacks. Afterwards the behaviour can no longer run.
  void Retire();
  void Release();

  SceneObject* _owner = nullptr;
  /// The place among the world's running behaviours.
  size_t _slot = NoPlace;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isStarted = false;
  bool _isRetired = false;
};

}  // namespace Engine
