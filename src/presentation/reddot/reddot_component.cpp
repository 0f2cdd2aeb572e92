/*
 * Resolves red-dot paths to tree nodes and passes changes up the tree. Each public call that takes
 * a path, except removal of a node, goes through one lookup that creates what is absent and
 * remembers the full path. Marked nodes wait in a list until the next update, with a set beside it
 * to keep out duplicates.
 */
#include "presentation/reddot/reddot_component.h"

#include "framework/entities/service.h"
#include "framework/log.h"

namespace ObelModel {

std::shared_ptr<ReddotComponent> ReddotComponent::Instance() { return Service<ReddotComponent>::Instance(); }

void ReddotComponent::Awake() {
  // One from the pool still has its old tree.
  _root = New<TreeNode>("Root");
  _allNodes.clear();
  _dirtyNodes.clear();
  _dirtySet.clear();
  Service<ReddotComponent>::Instance() = Share(*this);
}

std::shared_ptr<TreeNode> ReddotComponent::AddListener(std::string_view path, const TreeNode::Listener& callback) {
  if (!callback) return nullptr;
  Log::Debug("[Reddot] Register dot {0}", path);
  auto node = GetTreeNode(path);
  node->AddListener(callback);
  // The listener is added first, so that the count written earlier reaches it.
  if (node->IsCached) node->ChangeValue();
  return node;
}

void ReddotComponent::RemoveListener(std::string_view path, const TreeNode::Listener& callback) {
  if (callback) GetTreeNode(path)->RemoveListener(callback);
}

void ReddotComponent::ChangeValue(std::string_view path, int newValue) {
  const auto node = GetTreeNode(path);
  if (node->IsLeaf() && node->IsNullCallback() && !node->IsCached) {
    Log::Debug("[Reddot] current node hasn't registered, cache value now, path = {0}, value = {1}", path, newValue);
    // Leaves a note for `AddListener` that a count was written while nobody listened.
    node->IsCached = true;
  }
  node->ChangeValue(newValue);
}

std::shared_ptr<TreeNode> ReddotComponent::GetTreeNode(std::string_view path) {
  if (path.empty()) throw ArgumentError("[Reddot] Path is invalid, now is null.");
  if (const auto known = _allNodes.find(path); known != _allNodes.end()) return known->second;

  std::shared_ptr<TreeNode> node = _root;
  size_t start = 0;
  for (size_t end = 0; (end = path.find(SplitChar, start)) != path.npos; start = end + 1) {
    if (end == path.size() - 1) {
      throw ArgumentError(Format("[Reddot] Path is invalid, path should not end with _ , path = {0}", path));
    }
    // Also catches a leading separator, where `end - 1` would wrap around below 0.
    if (end == start) throw ArgumentError(Format("[Reddot] Path is invalid, continuous _ , path = {0}", path));
    node = node->GetOrAddChild({path, start, end - 1});
  }
  // A trailing separator has already thrown, so the last name is never empty. For "A_B" the loop
  // has made "A" and this makes "B"; only "A_B" is listed.
  node = node->GetOrAddChild({path, start, path.size() - 1});
  _allNodes.emplace(path, node);
  return node;
}

bool ReddotComponent::RemoveTreeNode(std::string_view path) {
  const auto known = _allNodes.find(path);
  if (known == _allNodes.end()) return false;
  const auto node = _allNodes.extract(known).mapped();
  // With the separator in the prefix, removing "Mail" drops "Mail_1" from the list but keeps
  // "Mailbox".
  const std::string below = node->FullPath() + SplitChar;
  std::erase_if(_allNodes, [&](const auto& entry) { return entry.first.starts_with(below); });
  const auto parent = node->Parent();
  return parent && parent->RemoveChild(RangeString(node->Name()));
}

void ReddotComponent::RemoveAllTreeNode() {
  // The list goes together with the tree, or later lookups would return detached nodes.
  _allNodes.clear();
  _root->RemoveAllChild();
}

void ReddotComponent::MarkDirtyNode(const std::shared_ptr<TreeNode>& node) {
  // The set holds bare pointers; the shared ones in the list keep those nodes alive.
  if (node && node != _root && _dirtySet.insert(node.get()).second) _dirtyNodes.push_back(node);
}

void ReddotComponent::Update() {
  if (_dirtyNodes.empty()) return;
  // Set and list are both emptied before any node runs, so a parent marked during the loop is
  // accepted and waits for the next call. After a change to "A_B_C", "A_B" is summed in one update
  // and "A" in the following one.
  _dirtySet.clear();
  for (const auto& node : std::exchange(_dirtyNodes, {})) Guarded([&] { node->ChangeValue(); });
}

void ReddotComponent::Describe(TypeBuilder<ReddotComponent>& type) {
  using Self = ReddotComponent;
  type.Base<Component>()
      .StaticProperty("Instance", &Instance)
      .Property("Root", &Self::Root)
      .Property("NodeNumChangeCallback", &Self::NodeNumChangeCallback)
      .Property("NodeValueChangeCallback", &Self::NodeValueChangeCallback)
      .Method("AddListener", &Self::AddListener)
      .Method("RemoveListener", &Self::RemoveListener)
      .Method("RemoveAllListener", &Self::RemoveAllListener)
      .Method("GetValue", &Self::GetValue)
      .Method("ChangeValue", &Self::ChangeValue)
      .Method("ReduceOne", &Self::ReduceOne)
      .Method("GetTreeNode", &Self::GetTreeNode)
      .Method("RemoveTreeNode", &Self::RemoveTreeNode)
      .Method("RemoveAllTreeNode", &Self::RemoveAllTreeNode);
}

}  // namespace ObelModel
