/*
 * Reads and writes the nodes of a server directory and registers the directory records for
 * reflection. A `TreeCollection` holds trees, a tree holds a flat list of `NodeWrapper`, and a
 * wrapper puts its `Type` before the node it names. Nodes refer to their parents by id, not by
 * pointer, so the root is found by a search. The names given in `Describe` are kept apart from the
 * `OBEL_RECORD` lists, so a new field has to be added to both.
 */
#include "sdk/cloud/records/directory_records.h"

#include "engine/core/reflection.h"

namespace Nimbex {

// `Type` alone decides; a node held in the other pointer is ignored.
std::shared_ptr<TreeNodeBase> NodeWrapper::GetNode() const {
  if (IsLeaf()) return Leaf;
  return IsCategory() ? Category : nullptr;
}

void NodeWrapper::WriteTo(ZentorBufferWriter& writer) const {
  // The type goes first because the reader picks the class of the node from it.
  writer.Write(Type);
  if (const auto node = GetNode()) writer.Write(*node);
}

void NodeWrapper::ReadFrom(ZentorBufferReader& reader) {
  reader.Read(Type);
  // The node is made before `GetNode` looks for it, else there would be nothing to read into. A
  // new object also keeps holders of an earlier node from seeing it overwritten. The pointer of
  // the other kind stays as it was, and an unknown type reads no node.
  if (IsCategory()) Category = New<CategoryNode>();
  if (IsLeaf()) Leaf = New<LeafNode>();
  if (const auto node = GetNode()) reader.Read(*node);
}

int32_t TreeInfo::TreeId() const {
  // A leaf is not a root even with a `ParentId` of -1. `IsRoot` also demands a non-null
  // `Category`, which is dereferenced below. With category 7 under parent 3 and category 3 under
  // parent -1, the result is 3.
  const auto root = std::ranges::find_if(NodeList, &NodeWrapper::IsRoot);
  return root == NodeList.end() ? -1 : root->Category->Id;
}

void SevrinInitInfo::Describe(TypeBuilder<SevrinInitInfo>& type) {
  type.Field("OpenID", &SevrinInitInfo::OpenID)
      .Field("Url", &SevrinInitInfo::Url)
      .Field("EnableManualUpdate", &SevrinInitInfo::EnableManualUpdate)
      .Field("MaxIdleTime", &SevrinInitInfo::MaxIdleTime)
      .Field("IPs", &SevrinInitInfo::IPs);
}

void SevrinCustomData::Describe(TypeBuilder<SevrinCustomData>& type) {
  type.Field("Attr1", &SevrinCustomData::Attr1)
      .Field("Attr2", &SevrinCustomData::Attr2)
      .Field("UserData", &SevrinCustomData::UserData);
}

void SevrinRoleInfo::Describe(TypeBuilder<SevrinRoleInfo>& type) {
  type.Field("OpenId", &SevrinRoleInfo::OpenId)
      .Field("TreeId", &SevrinRoleInfo::TreeId)
      .Field("LeafId", &SevrinRoleInfo::LeafId)
      .Field("LastLoginTime", &SevrinRoleInfo::LastLoginTime)
      .Field("RoleId", &SevrinRoleInfo::RoleId)
      .Field("RoleLevel", &SevrinRoleInfo::RoleLevel)
      .Field("RoleName", &SevrinRoleInfo::RoleName)
      .Field("UserData", &SevrinRoleInfo::UserData);
}

void SevrinRoleCollection::Describe(TypeBuilder<SevrinRoleCollection>& type) {
  type.Field("RoleInfos", &SevrinRoleCollection::RoleInfos);
}

// `Type` is registered through its getter, as `_type` is private.
void TreeNodeBase::Describe(TypeBuilder<TreeNodeBase>& type) {
  type.Field("Id", &TreeNodeBase::Id)
      .Field("ParentId", &TreeNodeBase::ParentId)
      .Field("Name", &TreeNodeBase::Name)
      .Field("Tag", &TreeNodeBase::Tag)
      .Field("CustomData", &TreeNodeBase::CustomData)
      .Property("Type", &TreeNodeBase::Type)
      .Method("IsCategory", &TreeNodeBase::IsCategory)
      .Method("IsLeaf", &TreeNodeBase::IsLeaf)
      .Method("IsRoot", &TreeNodeBase::IsRoot);
}

void LeafNode::Describe(TypeBuilder<LeafNode>& type) {
  type.Base<TreeNodeBase>()
      .Field("Flag", &LeafNode::Flag)
      .Field("Url", &LeafNode::Url)
      .Field("RoleCollection", &LeafNode::RoleCollection);
}

void NodeWrapper::Describe(TypeBuilder<NodeWrapper>& type) {
  type.Field("Type", &NodeWrapper::Type)
      .Field("Category", &NodeWrapper::Category)
      .Field("Leaf", &NodeWrapper::Leaf)
      .Method("GetNode", &NodeWrapper::GetNode)
      .Method("IsCategory", &NodeWrapper::IsCategory)
      .Method("IsLeaf", &NodeWrapper::IsLeaf)
      .Method("IsRoot", &NodeWrapper::IsRoot);
}

void TreeInfo::Describe(TypeBuilder<TreeInfo>& type) {
  // `TreeId` has no field behind it; the getter searches `NodeList` on each call.
  type.Field("NodeList", &TreeInfo::NodeList).Property("TreeId", &TreeInfo::TreeId);
}

void TreeCollection::Describe(TypeBuilder<TreeCollection>& type) { type.Field("TreeList", &TreeCollection::TreeList); }

// Mirrors `SevrinRoleInfo` in lower-case names, but its login time and role id are signed.
void SevrinAccountInfo::Describe(TypeBuilder<SevrinAccountInfo>& type) {
  type.Field("openid", &SevrinAccountInfo::openid)
      .Field("tree_id", &SevrinAccountInfo::tree_id)
      .Field("leaf_id", &SevrinAccountInfo::leaf_id)
      .Field("login_time", &SevrinAccountInfo::login_time)
      .Field("role_id", &SevrinAccountInfo::role_id)
      .Field("role_level", &SevrinAccountInfo::role_level)
      .Field("role_name", &SevrinAccountInfo::role_name)
      .Field("user_data", &SevrinAccountInfo::user_data);
}

void SevrinFriendInfo::Describe(TypeBuilder<SevrinFriendInfo>& type) {
  type.Field("acc", &SevrinFriendInfo::acc).Field("user_info", &SevrinFriendInfo::user_info);
}

void QueryFriendsResult::Describe(TypeBuilder<QueryFriendsResult>& type) {
  type.Field("result", &QueryFriendsResult::result)
      .Field("reason", &QueryFriendsResult::reason)
      .Field("friends", &QueryFriendsResult::friends)
      .Field("app_id", &QueryFriendsResult::app_id);
}

}  // namespace Nimbex
