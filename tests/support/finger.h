#pragma once

#include <string>

#include "support/sandbox.h"

namespace Engine {

/// A point of the screen, given in pixels or as the middle of an object where it is shown now.
struct ScreenPoint {
  ScreenPoint(float x, float y) : Pixels(x, y) {}
  ScreenPoint(Vector2 pixels) : Pixels(pixels) {}
  ScreenPoint(const Ref<SceneObject>& object);
  template <std::derived_from<Behaviour> T>
  ScreenPoint(const Ref<T>& behaviour) : ScreenPoint(Ref<SceneObject>(behaviour->Owner())) {}
  /// The end of an object's path.
  ScreenPoint(const char* path) : ScreenPoint(Sandbox::Find(path)) {}
  ScreenPoint(const std::string& path) : ScreenPoint(Sandbox::Find(path)) {}

  Vector2 Pixels;
};

/// Plays the player: each action injects raw input and steps the frame that handles it. It needs no display.
/// `EngineTest` has one, so a test writes `Player.Tap("Popup/Submit")` or `Player.Drag("Card", {800, 400})`.
class Finger {
 public:
  /// Further fingers need ids of their own.
  explicit Finger(Sandbox& sandbox, int id = 0) : _sandbox(sandbox), _id(id) {}

  void Press(const ScreenPoint& point);
  /// In a straight line, one step a frame.
  void MoveTo(const ScreenPoint& point, int frames = 1);
  void MoveBy(Vector2 pixels, int frames = 1) { MoveTo(_position + pixels, frames); }
  void Release();

  void Tap(const ScreenPoint& point);
  /// Presses, moves and releases. The drag begins with a short first step, as a real one does.
  void Drag(const ScreenPoint& from, const ScreenPoint& to, int frames = 4);

 private:
  Sandbox& _sandbox;
  int _id;
  Vector2 _position;
};

}  // namespace Engine
