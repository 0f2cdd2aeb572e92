#pragma once

#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/wired_event.h"
#include "framework/model.h"

namespace ObelModel {

/// A question whose choices are animations: the chosen one plays to its end, in real time, and is then judged.
class SelectAnimationBehaviour : public Behaviour {
 public:
  WiredEvent<> OnSuccess;
  WiredEvent<> OnFailed;
  std::string RightName;
  /// Each choice is a state that has the name of its clip.
  Ref<Engine::Animator> Animator;

  /// Ignored while a choice plays and after the right one. An unknown name is logged.
  void OnSelect(const std::string& name);

  static void Describe(TypeBuilder<SelectAnimationBehaviour>& type);

 private:
  void OnCreated() override;

  Task<> Judge(std::string name);

  bool _isPlaying = false;
  bool _isFinish = false;
  /// Milliseconds, by clip name.
  std::map<std::string, int> _animationLength;
};

}  // namespace ObelModel
