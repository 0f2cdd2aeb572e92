#pragma once

#include <memory>
#include <set>
#include <span>
#include <vector>

#include "engine/core/records.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Reads one scene, template or asset document; "docs/content.md" describes the format. All objects and behaviours
/// are made before any field is set, so links may point forwards. The trees it returns are detached.
class ContentReader final : public RecordReader {
 public:
  std::vector<std::shared_ptr<SceneObject>> ReadScene(const Json& document);
  /// The same a root at a time, so that a large scene can be read over several frames: `BeginScene`, then `ReadStep`
  /// until it returns false, then `Roots`. Each step makes one root's objects and behaviours, or, once all are made,
  /// sets one root's fields. `document` must outlive the reading.
  void BeginScene(const Json& document);
  bool ReadStep();
  /// The steps of the scene, and those done.
  size_t StepCount() const { return 2 * _nodes.size(); }
  size_t StepsDone() const { return _built + _filled; }
  const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return _roots; }
  /// The templates and assets that the document named, each once.
  const std::set<std::shared_ptr<Managed>>& Loaded() const { return _loaded; }
  /// An asset when the document names a "type", else the root of a template.
  std::shared_ptr<Managed> ReadAssetOrTemplate(const Json& document);

 private:
  /// An object of the document, with the behaviours that its entry lists.
  struct Node {
    const Json* Entry;
    std::shared_ptr<SceneObject> Object;
    std::vector<Ref<Behaviour>> Behaviours;
    std::vector<Node> Children;
  };

  Node Build(const Json& entry, const Ref<SceneObject>& parent, bool mayOverride);
  void FillNode(const Node& node);
  void FillObjectMember(SceneObject& object, const std::string& key, const Json& value);

  Value ReadReference(const Json& json, const Type& target) override;
  Value ResolveLink(const std::string& link, const Type& target) const;
  Ref<SceneObject> FindObject(const std::string& path) const;
  std::shared_ptr<Managed> Load(const std::string& file, const Type& wanted);

  std::span<const Json> _entries;
  std::vector<Node> _nodes;
  size_t _built = 0;
  size_t _filled = 0;
  std::vector<std::shared_ptr<SceneObject>> _roots;
  std::set<std::shared_ptr<Managed>> _loaded;
  /// The object whose fields are being read; relative links start here.
  Ref<SceneObject> _current;
};

}  // namespace Engine
