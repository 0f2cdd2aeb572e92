#pragma once

#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

/// One group of a group list.
struct VeskGroupInfo : JsonRecord<VeskGroupInfo> {
  OptionalText GroupId;
  OptionalText GroupName;
  OptionalText ExtraJson;

  static void Describe(TypeBuilder<VeskGroupInfo>& type);
};

/// A message to a group.
struct VeskGroupMessage : JsonRecord<VeskGroupMessage> {
  int32_t Type = 0;
  int32_t ActionReport = 0;
  OptionalText Title;
  OptionalText Desc;
  OptionalText Link;
  OptionalText ExtraJson;

  static void Describe(TypeBuilder<VeskGroupMessage>& type);
};

/// The answer to any group operation.
struct VeskGroupRet : JsonRecord<VeskGroupRet, VeskBaseRet> {
  int32_t Status = 0;
  OptionalText GroupId;
  OptionalText GroupName;
  OptionalText GroupOpenID;
  RecordList<VeskGroupInfo> GroupInfo;

  static void Describe(TypeBuilder<VeskGroupRet>& type);
};

/// Links the game's unions to groups of the chat apps. Operations answer through the event.
class VeskGroup {
 public:
  static VeskEvent<VeskGroupRet>& GroupRetEvent();

  static void CreateGroup(TextArgument unionID, TextArgument unionName, TextArgument roleName, TextArgument zoneID,
                          TextArgument roleID, TextArgument extraJson);
  static void BindGroup(TextArgument unionID, TextArgument zoneID, TextArgument roleID, TextArgument groupID,
                        TextArgument groupName, TextArgument extraJson);
  static void UnbindGroup(TextArgument unionID, TextArgument unionName, TextArgument zoneID, TextArgument roleID,
                          TextArgument extraJson);
  static void RemindToBindGroup(TextArgument unionID, TextArgument zoneID, TextArgument roleID, TextArgument roleName,
                                TextArgument leaderOpenID, TextArgument leaderRoleID, TextArgument extraJson);
  static void GetGroupList();
  static void GetGroupState(TextArgument unionID, TextArgument zoneID, TextArgument extraJson);
  static void GetGroupRelation(TextArgument targetID, TextArgument extraJson);
  static void JoinGroup(TextArgument unionID, TextArgument zoneID, TextArgument roleID, TextArgument groupID,
                        TextArgument extraJson);
  static void SendGroupMessage(const std::shared_ptr<VeskGroupMessage>& groupMessage, TextArgument unionID);

  /// The message centre hands results in here.
  static void OnGroupRet(std::string_view json);

  static void Describe(TypeBuilder<VeskGroup>& type);
};

}  // namespace Nimbex::Vesk
