#pragma once

#include <string>
#include <vector>

#include "engine/core/text.h"
#include "framework/model.h"
#include "scenes/scene_types.h"
#include "support/engine_test.h"

namespace ObelModel {

/// Writes down the calls that a scene wires to it, as in `[["Notes:Notes", "Add", ["won"]]]`.
class Notes : public Behaviour {
 public:
  std::vector<std::string> Entries;

  static void Describe(TypeBuilder<Notes>& type) {
    type.Base<Behaviour>().Method("Add", [](Notes& self, const std::string& entry) { self.Entries.push_back(entry); });
  }
};

/// A story scene: the cameras, at 100 pixels a world unit, an object "Notes", and the sprite "tile.svg" of one unit.
class StageTest : public EngineTest {
 protected:
  StageTest() {
    AddSceneTypes(Assembly::Model().Add<Notes>());
    WriteTile("tile.svg");
  }

  void WriteTile(const std::string& file) {
    WriteContent(file, R"(<svg width="100" height="100"><rect width="100" height="100"/></svg>)");
  }

  /// `objects` are further root objects, joined by commas. Their first frame has run when it returns.
  void OpenStage(const std::string& objects) {
    OpenScene(R"([
      {"name": "PostProcessing", "position": [0, 0, -10], "behaviours": [
        {"type": "Camera", "OrthographicSize": 3.75, "Layers": ["Default"]}, {"type": "AllCameras"}]},
      {"name": "UICamera", "behaviours": [{"type": "Camera", "Depth": 1, "Layers": ["UI"]}]},
      {"name": "Notes", "behaviours": [{"type": "Notes"}]},)" +
              objects + "]");
    Step();
  }

  /// A sprite with a collider on the x axis; `behaviours` lacks the closing brace of its last one.
  static std::string Piece(const std::string& name, int x, const std::string& behaviours) {
    return Format(R"({{"name": "{0}", "position": [{1}, 0], "behaviours": [{{"type": "BoxCollider"}},
      {{"type": "SpriteRenderer", "Sprite": "tile.svg", "SortingOrder": 3}}, {2}}}]}})",
                  name, x, behaviours);
  }

  /// A child object that is a button and calls `method` on `target`.
  static std::string ButtonAt(int x, const std::string& name, const std::string& target, const std::string& method) {
    return Format(R"({{"name": "{0}", "rect": {{"AnchoredPosition": [{1}, 0]}}, "behaviours": [
      {{"type": "Image"}}, {{"type": "Button", "OnClick": [["{2}", "{3}"]]}}]}})",
                  name, x, target, method);
  }

  static std::vector<std::string> TakeNotes() { return std::exchange(Find<Notes>("Notes")->Entries, {}); }
  static bool IsShown(std::string_view path) { return Find(path)->IsActiveSelf(); }

  /// Drags an object by exactly that many world units.
  void DragBy(const char* object, Vector2 way) {
    Player.Press(object);
    Player.MoveBy({0, 30});
    Player.MoveBy(way * 100.0f);
    Player.Release();
  }
};

}  // namespace ObelModel
