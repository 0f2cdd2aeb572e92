#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "presentation/reddot/range_string.h"

namespace ObelModel {

/// A node of the red-dot tree. A leaf's count is written; any other's is the sum of its children's.
class TreeNode final : public Reflected {
 public:
  using Listener = Action<int>;

  /// The count was written while nobody listened, and goes to the first listener.
  bool IsCached = false;

  explicit TreeNode(std::string name, const std::shared_ptr<TreeNode>& parent = nullptr);

  const std::string& Name() const { return _name; }
  /// The names below the root, joined by the separator.
  const std::string& FullPath() const { return _fullPath; }
  std::string ToString() const { return _fullPath; }
  int Value() const { return _value; }
  std::shared_ptr<TreeNode> Parent() const { return _parent.lock(); }

  void AddListener(Listener callback) { _changeCallback.Add(std::move(callback)); }
  void RemoveListener(const Listener& callback) { _changeCallback.Remove(callback); }
  void RemoveAllListener() { _changeCallback.Clear(); }
  bool IsNullCallback() const { return _changeCallback.IsEmpty(); }

  /// Writes a leaf's count; throws `InvalidOperationError` for a node with children.
  void ChangeValue(int newValue);
  /// Computes the count anew.
  void ChangeValue();

  bool IsLeaf() const { return _children.empty(); }
  /// In no particular order.
  std::vector<std::shared_ptr<TreeNode>> Children() const;
  /// The nodes below, at every depth.
  int ChildrenCount() const;
  /// Null when there is none.
  std::shared_ptr<TreeNode> GetChild(const RangeString& key) const;
  std::shared_ptr<TreeNode> GetOrAddChild(const RangeString& key);
  /// A count of the node's own is dropped. Throws `InvalidOperationError` when the child exists.
  std::shared_ptr<TreeNode> AddChild(const RangeString& key);
  bool RemoveChild(const RangeString& key);
  void RemoveAllChild();

  static void Describe(TypeBuilder<TreeNode>& type);

 private:
  void InternalChangeValue(int newValue);
  void OnChildrenChanged(bool changesSum);

  const std::string _name;
  const std::string _fullPath;
  const std::weak_ptr<TreeNode> _parent;
  /// Each key is a view of its child's name.
  std::unordered_map<RangeString, std::shared_ptr<TreeNode>, RangeString::Hash> _children;
  Multicast<Listener> _changeCallback;
  int _value = 0;
};

}  // namespace ObelModel
