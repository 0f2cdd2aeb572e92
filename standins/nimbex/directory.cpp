// The server directory, read from the local JSON file that its URL names.

#include "engine/core/json.h"
#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/records/directory_records.h"
#include "sdk/cloud/records/error_code.h"
#include "standins/host/host.h"
#include "standins/nimbex/pump.h"

using namespace StandIns;

namespace {

struct Directory {
  bool IsOpen = false;
  bool IsManual = false;
  TreeCollection Trees;
  /// The answers that wait for the program's update call.
  std::vector<std::function<void()>> Held;
};

Directory& State() { return Global<Directory>::Get(); }

int32_t NumberOf(const Json& json, std::string_view key) {
  const Json* member = json.Find(key);
  return member ? static_cast<int32_t>(member->AsInteger()) : 0;
}

/// Appends the node and all below it. One with a "url" is a server.
void AddNodes(TreeInfo& tree, const Json& json, int32_t parentId) {
  NodeWrapper& wrapper = tree.NodeList.emplace_back();
  if (const Json* url = json.Find("url")) {
    wrapper.Type = TreeNodeType::Leaf;
    wrapper.Leaf = std::make_shared<LeafNode>();
    wrapper.Leaf->Url = url->AsText();
    wrapper.Leaf->Flag = static_cast<TreeNodeFlag>(NumberOf(json, "flag"));
    wrapper.Leaf->RoleCollection.emplace();
  } else {
    wrapper.Category = std::make_shared<CategoryNode>();
  }

  const auto node = wrapper.GetNode();
  node->Id = NumberOf(json, "id");
  node->ParentId = parentId;
  node->Name = json["name"].AsText();
  node->Tag = static_cast<TreeNodeTag>(NumberOf(json, "tag"));
  node->CustomData.emplace();
  if (const Json* children = json.Find("children")) {
    for (const Json& child : children->AsArray()) AddNodes(tree, child, node->Id);
  }
}

const TreeInfo* FindTree(int32_t treeId) {
  const auto tree = std::ranges::find(State().Trees.TreeList, treeId, &TreeInfo::TreeId);
  return tree == State().Trees.TreeList.end() ? nullptr : &*tree;
}

/// Returns the code of the request itself.
template <class Record>
int32_t Answer(const char* receiver, ErrorCode code, const Record& record) {
  if (!State().IsOpen) return static_cast<int32_t>(ErrorCode::NotInitialized);
  State().Held.push_back(
      [=] { Pump::Notify(Pump::FindObject("Nimbex.Sevrin"), receiver, static_cast<int32_t>(code), record); });
  if (!State().IsManual) nimbex_sevrin_update();
  return static_cast<int32_t>(ErrorCode::Success);
}

}  // namespace

int32_t nimbex_sevrin_initialize(const uint8_t* info, int32_t length) {
  return StandIns::Host::Entry([&]() -> int32_t {
    nimbex_sevrin_close();
    SevrinInitInfo settings;
    return settings.Decode(ReceivedBytes(info, length)) && Host::Attempt(false, [&] {
             Directory directory{.IsOpen = true, .IsManual = settings.EnableManualUpdate};
             const Json roots = Json::Parse(Files::ReadText(Host::LocalFile(settings.Url)));
             for (const Json& root : roots.AsArray())
               AddNodes(directory.Trees.TreeList.emplace_back(), root, TreeNodeBase::NoParent);
             State() = std::move(directory);
             return true;
           });
  });
}

void nimbex_sevrin_update() {
  StandIns::Host::Entry([&] {
    for (const auto& send : std::exchange(State().Held, {})) send();
  });
}

int32_t nimbex_sevrin_isconnected() {
  return StandIns::Host::Entry([&]() -> int32_t { return State().IsOpen; });
}

int32_t nimbex_sevrin_queryall() {
  return StandIns::Host::Entry([&]() -> int32_t { return Answer("OnQueryAllProc", ErrorCode::Success, State().Trees); },
                               static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_sevrin_querytree(int32_t treeId) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        const TreeInfo* tree = FindTree(treeId);
        return Answer("OnQueryTreeProc", tree ? ErrorCode::Success : ErrorCode::PlatformNotFound,
                      tree ? *tree : TreeInfo());
      },
      static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_sevrin_queryleaf(int32_t treeId, int32_t leafId) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        if (const TreeInfo* tree = FindTree(treeId)) {
          for (const NodeWrapper& node : tree->NodeList) {
            if (node.IsLeaf() && node.Leaf->Id == leafId) return Answer("OnQueryLeafProc", ErrorCode::Success, node);
          }
        }
        return Answer("OnQueryLeafProc", ErrorCode::LeafNotFound, NodeWrapper());
      },
      static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_sevrin_queryfriends(int32_t, const char*, const char*) {
  return StandIns::Host::Entry(
      [&]() -> int32_t { return Answer("OnQueryFriendProc", ErrorCode::NotSupported, QueryFriendsResult()); },
      static_cast<int32_t>(ErrorCode::NotInitialized));
}

void nimbex_sevrin_close() {
  StandIns::Host::Entry([&] { State() = Directory(); });
}
