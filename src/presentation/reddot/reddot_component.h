#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/events/systems.h"
#include "presentation/reddot/tree_node.h"

namespace ObelModel {

/// The counts behind the badges on buttons, in a tree whose paths are names joined by '_'. Only leaves are written;
/// a change climbs one level a frame. Using a path makes its nodes, and a malformed one throws `ArgumentError`.
class ReddotComponent final : public Component {
 public:
  static constexpr char SplitChar = '_';

  /// Called whenever a node gains or loses children, and whenever a count changes.
  Action<> NodeNumChangeCallback;
  Action<std::shared_ptr<TreeNode>, int> NodeValueChangeCallback;

  /// Null before the service wakes.
  static std::shared_ptr<ReddotComponent> Instance();

  void Awake();
  const std::shared_ptr<TreeNode>& Root() const { return _root; }

  /// A count that was written before anybody listened is delivered inside the call. Null for an empty callback.
  std::shared_ptr<TreeNode> AddListener(std::string_view path, const TreeNode::Listener& callback);
  void RemoveListener(std::string_view path, const TreeNode::Listener& callback);
  void RemoveAllListener(std::string_view path) { GetTreeNode(path)->RemoveAllListener(); }

  int GetValue(std::string_view path) { return GetTreeNode(path)->Value(); }
  /// Throws `InvalidOperationError` for a node with children.
  void ChangeValue(std::string_view path, int newValue);
  /// Not below 0.
  void ReduceOne(std::string_view path) { ChangeValue(path, std::max(GetValue(path), 1) - 1); }

  std::shared_ptr<TreeNode> GetTreeNode(std::string_view path);
  /// Removes the node with all below it. False unless exactly this path has been used.
  bool RemoveTreeNode(std::string_view path);
  void RemoveAllTreeNode();

  /// Has the node's sum computed in the next `Update`. The root has none.
  void MarkDirtyNode(const std::shared_ptr<TreeNode>& node);
  void Update();

  static void Describe(TypeBuilder<ReddotComponent>& type);

 private:
  std::shared_ptr<TreeNode> _root = New<TreeNode>("Root");
  /// The paths that have been used; those of the nodes on the way to them are not listed.
  std::map<std::string, std::shared_ptr<TreeNode>, std::less<>> _allNodes;
  /// In the order in which they were marked.
  std::vector<std::shared_ptr<TreeNode>> _dirtyNodes;
  std::unordered_set<const TreeNode*> _dirtySet;
};

class ReddotComponentAwakeSystem final : public ObjectSystem<ReddotComponentAwakeSystem, AwakeSystem<ReddotComponent>> {
  void Awake(ReddotComponent& self) override { self.Awake(); }
};

class ReddotComponentUpdateSystem final
    : public ObjectSystem<ReddotComponentUpdateSystem, UpdateSystem<ReddotComponent>> {
  void Update(ReddotComponent& self) override { self.Update(); }
};

}  // namespace ObelModel
