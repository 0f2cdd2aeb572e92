#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/ui/label.h"
#include "framework/model.h"

namespace ObelModel {

/// A label on which no line begins with punctuation or a space: a frame after each layout, it breaks the line
/// before, so that one more character comes down. The breaks become part of its text.
class TextFit final : public Label {
 public:
  /// Gives the label the text and, a frame later, makes one pass over the lines that it has then.
  static Task<> MClearUpExplainMode(Ref<Label> component, std::string text);

 private:
  void OnLaidOut() override { MClearUpExplainMode(this, Text()).Detach(); }
};

}  // namespace ObelModel
