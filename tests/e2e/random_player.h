#pragma once

#include <random>
#include <vector>

#include "support/finger.h"

namespace ObelModel {

/// A child who plays without a plan: taps, holds and drags with two fingers, and puts the device aside. The fingers
/// mostly aim at what takes the pointer, since blind taps would seldom hit.
class RandomPlayer {
 public:
  RandomPlayer(Engine::Sandbox& sandbox, unsigned seed);

  /// Leaves a screen every few seconds, also in the middle of a drag.
  bool IsRestless = false;

  /// Does one thing, which takes from a frame to a second or so.
  void Act();
  /// Taps the button that leads home or, when a window hides that, any button.
  void TryToLeave();

 private:
  void Tap();
  void TapQuickly();
  void Hold();
  void Drag();
  void Wait();
  void LookAway();
  /// Now and then does something else while the first finger is down.
  void Interrupt();

  /// Mostly the middle of an uncovered object with such a handler, otherwise any point. Never the way home.
  template <class Handler>
  Engine::Vector2 Aim();
  Engine::Vector2 AnyPoint();
  int Below(int limit) { return static_cast<int>(_random() % limit); }
  bool OneIn(int times) { return Below(times) == 0; }

  Engine::Sandbox& _sandbox;
  /// Apart from the game's generator, so that neither disturbs the other.
  std::mt19937 _random;
  Engine::Finger _finger;
  Engine::Finger _otherFinger;
};

}  // namespace ObelModel
