#pragma once

#include <span>
#include <string>

#include "engine/graphics/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Rich text in a UI rectangle. Unlike other graphics it lets the pointer through, unless the scene says otherwise.
class Label : public Graphic {
 public:
  TextStyle Style;

  Label() { ReceivesPointer = false; }

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// The lines of the text as it is now. They are valid until the label changes.
  std::span<const TextLine> Lines() { return Layout().Lines(); }
  /// The widest line by the height of all, as the text is laid out now.
  Vector2 TextSize() { return Layout().Size(); }
  /// Makes the type as large as it can be, from `largest` down to `smallest`, for the text to fit the box. Smaller
  /// type would not be read, so a label that keeps to one line breaks the text into lines when one line would need
  /// it (and tries one line again for the next text); of a text that is too long even then the label keeps what
  /// fits, ending in "…".
  void FitText(float largest, float smallest);

  static void Describe(TypeBuilder<Label>& type);

 protected:
  /// Late in a frame in which a new text, style or size has been laid out.
  virtual void OnLaidOut() {}

  void Paint(DrawList& list) override { Layout().Draw(list); }
  void OnLateFrame() override;

 private:
  const TextLayout& Layout();

  std::string _text;
  TextLayout _layout;
  bool _isLayoutNew = false;
  /// Whether `Style.Wraps` is on only because the last fitted text needed more than one line.
  bool _wrapsToFit = false;
};

}  // namespace Engine
