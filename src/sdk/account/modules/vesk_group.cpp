#include "sdk/account/modules/vesk_group.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  VeskEvent<VeskGroupRet> GroupRetEvent;
};

}  // namespace

void VeskGroupInfo::Describe(TypeBuilder<VeskGroupInfo>& type) {
  JsonMapping(type)
      .Map("GroupId", "gc", &VeskGroupInfo::GroupId)
      .Map("GroupName", "group_name", &VeskGroupInfo::GroupName)
      .Map("ExtraJson", "extraJson", &VeskGroupInfo::ExtraJson);
}

void VeskGroupMessage::Describe(TypeBuilder<VeskGroupMessage>& type) {
  JsonMapping(type)
      .Map("Type", "type", &VeskGroupMessage::Type)
      .Map("ActionReport", "actionReport", &VeskGroupMessage::ActionReport)
      .Map("Title", "title", &VeskGroupMessage::Title)
      .Map("Desc", "desc", &VeskGroupMessage::Desc)
      .Map("Link", "link", &VeskGroupMessage::Link)
      .Map("ExtraJson", "extraJson", &VeskGroupMessage::ExtraJson);
}

void VeskGroupRet::Describe(TypeBuilder<VeskGroupRet>& type) {
  JsonMapping(type)
      .Map("Status", "status", &VeskGroupRet::Status)
      .Map("GroupId", "groupID", &VeskGroupRet::GroupId)
      .Map("GroupName", "groupName", &VeskGroupRet::GroupName)
      .Map("GroupOpenID", "groupOpenID", &VeskGroupRet::GroupOpenID)
      .Map("GroupInfo", "group_list", &VeskGroupRet::GroupInfo);
}

VeskEvent<VeskGroupRet>& VeskGroup::GroupRetEvent() { return Global<Events>::Get().GroupRetEvent; }

void VeskGroup::CreateGroup(TextArgument unionID, TextArgument unionName, TextArgument roleName, TextArgument zoneID,
                            TextArgument roleID, TextArgument extraJson) {
  Forward("CreateGroup", VESK_ENTRY(createGroupAdapter),
          "CreateGroup  unionID={0} unionName={1} roleName={2} zoneID={3} roleID={4} extraJson={5}", unionID, unionName,
          roleName, zoneID, roleID, extraJson);
}

void VeskGroup::BindGroup(TextArgument unionID, TextArgument zoneID, TextArgument roleID, TextArgument groupID,
                          TextArgument groupName, TextArgument extraJson) {
  Forward("BindGroup", VESK_ENTRY(bindGroupAdapter),
          "BindGroup  unionID={0} zoneID={1} roleID={2} groupID={3} groupName={4} extraJson={5}", unionID, zoneID,
          roleID, groupID, groupName, extraJson);
}

void VeskGroup::UnbindGroup(TextArgument unionID, TextArgument unionName, TextArgument zoneID, TextArgument roleID,
                            TextArgument extraJson) {
  Forward("UnbindGroup", VESK_ENTRY(unbindGroupAdapter),
          "UnbindGroup  unionID={0} unionName={1} zoneID={2} roleID={3} extraJson={4}", unionID, unionName, zoneID,
          roleID, extraJson);
}

void VeskGroup::RemindToBindGroup(TextArgument unionID, TextArgument zoneID, TextArgument roleID, TextArgument roleName,
                                  TextArgument leaderOpenID, TextArgument leaderRoleID, TextArgument extraJson) {
  Forward("RemindToBindGroup", VESK_ENTRY(remindToBindGroupAdapter),
          "RemindToBindGroup  unionID={0} zoneID={1} roleID={2} roleName={3} leaderOpenID={4} leaderRoleID={5} "
          "extraJson={6}",
          unionID, zoneID, roleID, roleName, leaderOpenID, leaderRoleID, extraJson);
}

void VeskGroup::GetGroupList() { Forward("GetGroupList", VESK_ENTRY(getGroupListAdapter), "GetGroupList"); }

void VeskGroup::GetGroupState(TextArgument unionID, TextArgument zoneID, TextArgument extraJson) {
  Forward("GetGroupState", VESK_ENTRY(getGroupStateAdapter), "GetGroupState  unionID={0} zoneID={1} extraJson={2}",
          unionID, zoneID, extraJson);
}

void VeskGroup::GetGroupRelation(TextArgument targetID, TextArgument extraJson) {
  Forward("GetGroupRelation", VESK_ENTRY(getGroupRelationAdapter), "GetGroupRelation  targetID={0} extraJson={1}",
          targetID, extraJson);
}

void VeskGroup::JoinGroup(TextArgument unionID, TextArgument zoneID, TextArgument roleID, TextArgument groupID,
                          TextArgument extraJson) {
  Forward("JoinGroup", VESK_ENTRY(joinGroupAdapter),
          "JoinGroup  unionID={0} zoneID={1} roleID={2} groupID={3} extraJson={4}", unionID, zoneID, roleID, groupID,
          extraJson);
}

void VeskGroup::SendGroupMessage(const std::shared_ptr<VeskGroupMessage>& groupMessage, TextArgument unionID) {
  Forward("SendGroupMessage", VESK_ENTRY(sendGroupMessageAdapter), "SendGroupMessage  groupMessageJson={0} unionID={1}",
          groupMessage, unionID);
}

void VeskGroup::OnGroupRet(std::string_view json) {
  Deliver(GroupRetEvent(), json, "OnGroupRet json= ", "No callback for GroupRet !");
}

void VeskGroup::Describe(TypeBuilder<VeskGroup>& type) {
  type.StaticProperty("GroupRetEvent", &GroupRetEvent)
      .Static("CreateGroup", &CreateGroup)
      .Static("BindGroup", &BindGroup)
      .Static("UnbindGroup", &UnbindGroup)
      .Static("RemindToBindGroup", &RemindToBindGroup)
      .Static("GetGroupList", &GetGroupList)
      .Static("GetGroupState", &GetGroupState)
      .Static("GetGroupRelation", &GetGroupRelation)
      .Static("JoinGroup", &JoinGroup)
      .Static("SendGroupMessage", &SendGroupMessage);
}

}  // namespace Nimbex::Vesk
