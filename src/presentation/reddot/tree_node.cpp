/*
 * Holds the counts of a tree in which written leaf counts add up towards the root. A write passes
 * through InternalChangeValue, which stores the count, marks the parent dirty in the
 * ReddotComponent and then tells the listeners; the overload of ChangeValue without an argument
 * sums the children of a marked node. Adding or removing children marks the node itself when its
 * sum may change.
 */
#include "presentation/reddot/tree_node.h"

#include "presentation/reddot/reddot_component.h"

namespace ObelModel {
namespace {

ReddotComponent& Tree() { return Require(ReddotComponent::Instance()); }

}  // namespace

// The path is built from _name, as name has been moved from by then. A child "A" of the root has
// the path "A"; its own child "B" has "A", the separator and "B". A null parent is tested first,
// so a node without one never asks for the tree.
TreeNode::TreeNode(std::string name, const std::shared_ptr<TreeNode>& parent)
    : _name(std::move(name)),
      _fullPath(parent && parent != Tree().Root() ? parent->_fullPath + ReddotComponent::SplitChar + _name : _name),
      _parent(parent) {}

void TreeNode::ChangeValue(int newValue) {
  if (!IsLeaf()) throw InvalidOperationError("[Reddot] can't direct modify leaf's value. path = " + _fullPath);
  InternalChangeValue(newValue);
}

void TreeNode::ChangeValue() {
  // A held count of a node without children survives: held 4 stays 4, while children of 2 and 3
  // under a node that holds nothing give 5. The 64-bit sum keeps the additions from overflowing an
  // int.
  int64_t sum = IsCached ? _value : 0;
  for (const auto& [key, child] : _children) sum += child->_value;
  InternalChangeValue(Truncate(static_cast<double>(sum)));
}

void TreeNode::InternalChangeValue(int newValue) {
  // A held count goes on even when unchanged, since no listener has had it yet.
  if (_value == newValue && !IsCached) return;
  const auto self = Share(*this);  // A listener may remove the node.
  _value = newValue;
  // Before the listeners, so that the sums are right even if one of them throws.
  Tree().MarkDirtyNode(Parent());
  if (!IsNullCallback()) {
    // Cleared before the call, so a listener that writes the same count again stops at the test
    // above.
    IsCached = false;
    _changeCallback(newValue);
  }
  // Passes _value, not newValue, because a listener may have written another count meanwhile.
  if (Tree().NodeValueChangeCallback) Tree().NodeValueChangeCallback(self, _value);
}

// A copy, so the caller may add or remove children while walking through it.
std::vector<std::shared_ptr<TreeNode>> TreeNode::Children() const {
  std::vector<std::shared_ptr<TreeNode>> children;
  for (const auto& [key, child] : _children) children.push_back(child);
  return children;
}

// A child with two leaves below it adds 1 + 2 = 3.
int TreeNode::ChildrenCount() const {
  int count = 0;
  for (const auto& [key, child] : _children) count += 1 + child->ChildrenCount();
  return count;
}

std::shared_ptr<TreeNode> TreeNode::GetChild(const RangeString& key) const {
  const auto child = _children.find(key);
  return child != _children.end() ? child->second : nullptr;
}

std::shared_ptr<TreeNode> TreeNode::GetOrAddChild(const RangeString& key) {
  auto child = GetChild(key);
  return child ? child : AddChild(key);
}

std::shared_ptr<TreeNode> TreeNode::AddChild(const RangeString& key) {
  if (GetChild(key))
    throw InvalidOperationError("[Reddot] Add failed, can't add multi same child, path = " + _fullPath);
  // Read before the insertion, after which the node is no leaf. A new child starts at 0, so the
  // sum changes only if the node had a count of its own.
  const bool dropsOwnCount = IsLeaf() && _value != 0;
  auto child = New<TreeNode>(key.ToString(), Share(*this));
  // The key must view the child's own name, which lives as long as the entry; the text behind the
  // caller's key may not.
  _children.emplace(RangeString(child->_name), child);
  IsCached = false;
  OnChildrenChanged(dropsOwnCount);
  return child;
}

bool TreeNode::RemoveChild(const RangeString& key) {
  // The extracted entry keeps the child alive until the callbacks have run.
  const auto removed = _children.extract(key);
  if (removed) OnChildrenChanged(true);
  return !removed.empty();
}

void TreeNode::RemoveAllChild() {
  if (IsLeaf()) return;
  _children.clear();
  OnChildrenChanged(true);
}

void TreeNode::OnChildrenChanged(bool changesSum) {
  // Marks this node, not its parent: the parent is marked in turn once the new sum is stored.
  if (changesSum) Tree().MarkDirtyNode(Share(*this));
  if (Tree().NodeNumChangeCallback) Tree().NodeNumChangeCallback();
}

void TreeNode::Describe(TypeBuilder<TreeNode>& type) {
  type.Base<Reflected>()
      .Property("Name", &TreeNode::Name)
      .Property("FullPath", &TreeNode::FullPath)
      .Property("Value", &TreeNode::Value)
      .Property("IsCached", &TreeNode::IsCached)
      .Property("IsNullCallback", &TreeNode::IsNullCallback)
      .Property("Parent", &TreeNode::Parent)
      .Property("Children", &TreeNode::Children)
      .Property("ChildrenCount", &TreeNode::ChildrenCount)
      .Method("ToString", &TreeNode::ToString);
}

}  // namespace ObelModel
