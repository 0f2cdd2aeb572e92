#include "scenes/effects/burst_text_component.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace ObelModel {

void BurstTextComponent::SetDisplay(const std::vector<std::string>& desc, Color displayColor) {
  _watingDisplay.insert(_watingDisplay.end(), desc.begin(), desc.end());
  _nextColor = displayColor;
}

void BurstTextComponent::OnCreated() {
  _textQueue.assign(_displays.begin(), _displays.end());
  _timeCount = _interval;
}

void BurstTextComponent::OnFrame() {
  if (_watingDisplay.empty() || _textQueue.empty()) return;
  _timeCount += Clock::Delta();
  if (_timeCount < _interval) return;
  _timeCount -= _interval;

  const Ref<Label> label = _textQueue.front();
  std::string text = std::move(_watingDisplay.front());
  _textQueue.pop_front();
  _watingDisplay.pop_front();
  Show(label, std::move(text));
}

void BurstTextComponent::Show(const Ref<Label>& label, std::string text) {
  label->Owner().SetPosition(_startPosition->Owner().Position());
  label->SetText(std::move(text));
  label->SetTint(_nextColor);

  Tweens::Jump(label->Owner(), {Random::Range(_endX.x, _endX.y), _endY, 0}, _jumpPower, _jumpDuration)
      .WithEase(Easing::Linear);
  Tweens::Fade(label, 0, _jumpDuration * (1 - _fadeDelayPercent))
      .WithDelay(_jumpDuration * _fadeDelayPercent)
      .WithEase(Easing::Linear)
      .OnComplete([self = Ref(this), label] {
        if (self) self->_textQueue.push_back(label);
      });
}

void BurstTextComponent::Describe(TypeBuilder<BurstTextComponent>& type) {
  type.Base<Behaviour>()
      .Field("_displays", &BurstTextComponent::_displays)
      .Field("_startPosition", &BurstTextComponent::_startPosition)
      .Field("_endY", &BurstTextComponent::_endY)
      .Field("_endX", &BurstTextComponent::_endX)
      .Field("_jumpDuration", &BurstTextComponent::_jumpDuration)
      .Field("_jumpPower", &BurstTextComponent::_jumpPower)
      .Field("_fadeDelayPercent", &BurstTextComponent::_fadeDelayPercent)
      .Field("_interval", &BurstTextComponent::_interval)
      .Method("SetDisplay", [](BurstTextComponent& self, const std::vector<std::string>& desc, Color displayColor) {
        self.SetDisplay(desc, displayColor);
      });
}

}  // namespace ObelModel
