#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "framework/model.h"

namespace ObelModel {

/// Shows queued texts one after another, each jumping from a start point and fading out. A text waits until one of
/// the labels is free.
class BurstTextComponent final : public Behaviour {
 public:
  /// Queues texts. The colour applies to all that are shown from now on, also those that were waiting already.
  void SetDisplay(const std::vector<std::string>& desc, Color displayColor);
  void SetDisplay(const std::string& desc, Color displayColor) { SetDisplay(std::vector{desc}, displayColor); }

  static void Describe(TypeBuilder<BurstTextComponent>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void Show(const Ref<Label>& label, std::string text);

  std::vector<Ref<Label>> _displays;
  Ref<RectTransform> _startPosition;
  /// Where a jump ends, in the coordinates of the label's parent; x is drawn between the two values.
  float _endY = 0;
  Vector2 _endX;
  float _jumpDuration = 0;
  float _jumpPower = 0;
  /// The share of the jump that passes before the fade begins.
  float _fadeDelayPercent = 0;
  /// The least seconds between two texts.
  float _interval = 0;

  float _timeCount = 0;
  Color _nextColor;
  std::deque<std::string> _watingDisplay;
  /// The free labels.
  std::deque<Ref<Label>> _textQueue;
};

}  // namespace ObelModel
