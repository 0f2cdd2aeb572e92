#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "sdk/cloud/records/record.h"

// The records of the server directory. Whoever writes a node must give it its nested records: an absent one takes no
// bytes, yet is always read.

namespace Nimbex {

enum class TreeNodeType : int32_t { Category, Leaf };
OBEL_ENUM(TreeNodeType, Category, Leaf);
/// A set of bits.
enum class TreeNodeTag : int32_t { Hot = 1, Recommend = 2, New = 4, Limited = 8, Experience = 16 };
OBEL_ENUM(TreeNodeTag, Hot, Recommend, New, Limited, Experience);
enum class TreeNodeFlag : int32_t { Heavy = 16, Crown = 32, Fine = 64, Unavailable = 128 };
OBEL_ENUM(TreeNodeFlag, Heavy, Crown, Fine, Unavailable);

struct SevrinInitInfo : ZentorBufferBase {
  std::string OpenID;
  std::string Url;
  bool EnableManualUpdate = false;
  int32_t MaxIdleTime = 3;
  std::string IPs;

  OBEL_RECORD(OpenID, Url, EnableManualUpdate, MaxIdleTime, IPs);
  static void Describe(TypeBuilder<SevrinInitInfo>& type);
};

struct SevrinCustomData : ZentorBufferBase {
  int32_t Attr1 = 0;
  int32_t Attr2 = 0;
  std::string UserData;

  OBEL_RECORD(Attr1, Attr2, UserData);
  static void Describe(TypeBuilder<SevrinCustomData>& type);
};

/// One of the player's roles on a server.
struct SevrinRoleInfo : ZentorBufferBase {
  std::string OpenId;
  int32_t TreeId = 0;
  int32_t LeafId = 0;
  uint64_t LastLoginTime = 0;
  uint64_t RoleId = 0;
  int32_t RoleLevel = 0;
  std::string RoleName;
  std::string UserData;

  OBEL_RECORD(OpenId, TreeId, LeafId, LastLoginTime, RoleId, RoleLevel, RoleName, UserData);
  static void Describe(TypeBuilder<SevrinRoleInfo>& type);
};

struct SevrinRoleCollection : ZentorBufferBase {
  std::vector<SevrinRoleInfo> RoleInfos;

  OBEL_RECORD(RoleInfos);
  static void Describe(TypeBuilder<SevrinRoleCollection>& type);
};

/// A node of a server tree.
struct TreeNodeBase : ZentorBufferBase {
  /// The `ParentId` of a root.
  static constexpr int32_t NoParent = -1;

  TreeNodeType Type() const { return _type; }
  bool IsCategory() const { return _type == TreeNodeType::Category; }
  bool IsLeaf() const { return _type == TreeNodeType::Leaf; }
  bool IsRoot() const { return IsCategory() && ParentId == NoParent; }

  int32_t Id = 0;
  int32_t ParentId = 0;
  std::string Name;
  TreeNodeTag Tag{};
  std::optional<SevrinCustomData> CustomData;

  OBEL_RECORD_HEADER(_type, Id, ParentId, Name, Tag, CustomData);
  static void Describe(TypeBuilder<TreeNodeBase>& type);

 protected:
  explicit TreeNodeBase(TreeNodeType type) : _type(type) {}

 private:
  TreeNodeType _type;
};

struct CategoryNode : TreeNodeBase {
  CategoryNode() : TreeNodeBase(TreeNodeType::Category) {}

  OBEL_RECORD();
};

/// A server.
struct LeafNode : TreeNodeBase {
  LeafNode() : TreeNodeBase(TreeNodeType::Leaf) {}

  TreeNodeFlag Flag{};
  std::string Url;
  std::optional<SevrinRoleCollection> RoleCollection;

  OBEL_RECORD(Flag, Url, RoleCollection);
  static void Describe(TypeBuilder<LeafNode>& type);
};

/// A node of either kind. Only the one that `Type` names is on the wire.
struct NodeWrapper : ZentorBufferBase {
  /// Null when that node is absent or the type unknown.
  std::shared_ptr<TreeNodeBase> GetNode() const;
  bool IsCategory() const { return Type == TreeNodeType::Category; }
  bool IsLeaf() const { return Type == TreeNodeType::Leaf; }
  bool IsRoot() const { return IsCategory() && Category && Category->IsRoot(); }

  TreeNodeType Type = TreeNodeType::Category;
  std::shared_ptr<CategoryNode> Category;
  std::shared_ptr<LeafNode> Leaf;

  void WriteTo(ZentorBufferWriter& writer) const override;
  void ReadFrom(ZentorBufferReader& reader) override;
  static void Describe(TypeBuilder<NodeWrapper>& type);
};

struct TreeInfo : ZentorBufferBase {
  /// The id of the first root; -1 when there is none.
  int32_t TreeId() const;

  std::vector<NodeWrapper> NodeList;

  OBEL_RECORD(NodeList);
  static void Describe(TypeBuilder<TreeInfo>& type);
};

struct TreeCollection : ZentorBufferBase {
  std::vector<TreeInfo> TreeList;

  OBEL_RECORD(TreeList);
  static void Describe(TypeBuilder<TreeCollection>& type);
};

/// A friend's role on a server.
struct SevrinAccountInfo : ZentorBufferBase {
  std::string openid;
  int32_t tree_id = 0;
  int32_t leaf_id = 0;
  int64_t login_time = 0;
  int64_t role_id = 0;
  int32_t role_level = 0;
  std::string role_name;
  std::string user_data;

  OBEL_RECORD(openid, tree_id, leaf_id, login_time, role_id, role_level, role_name, user_data);
  static void Describe(TypeBuilder<SevrinAccountInfo>& type);
};

struct SevrinFriendInfo : ZentorBufferBase {
  std::optional<SevrinAccountInfo> acc;
  std::string user_info;

  OBEL_RECORD(acc, user_info);
  static void Describe(TypeBuilder<SevrinFriendInfo>& type);
};

struct QueryFriendsResult : ZentorBufferBase {
  int32_t result = 0;
  std::string reason;
  std::vector<SevrinFriendInfo> friends;
  std::string app_id;

  OBEL_RECORD(result, reason, friends, app_id);
  static void Describe(TypeBuilder<QueryFriendsResult>& type);
};

}  // namespace Nimbex
