/*
 * Registers the cloud bridge's classes, records and enums with the assembly that it is given. The
 * types of the update part come from their own function.
 */
#include "sdk/cloud/cloud_types.h"

#include "sdk/cloud/reports/quorl_agent.h"
#include "sdk/cloud/services/http_dns.h"
#include "sdk/cloud/services/sevrin.h"
#include "sdk/cloud/update/update_types.h"

namespace Nimbex {

void AddCloudTypes(Assembly& assembly) {
  assembly.Add<IHttpDnsService, HttpDnsService>()
      .Add<Quorl::IQuorlAgent, Quorl::CustomInfo, Quorl::QuorlLogPriority>()
      .Add<SevrinFactory, ISevrin, Sevrin, SevrinInitInfo, Result, ErrorCode>()
      .Add<TreeCollection, TreeInfo, NodeWrapper, TreeNodeBase, CategoryNode, LeafNode>()
      .Add<TreeNodeType, TreeNodeTag, TreeNodeFlag, SevrinCustomData, SevrinRoleCollection, SevrinRoleInfo>()
      .Add<QueryFriendsResult, SevrinFriendInfo, SevrinAccountInfo>();
  // A new update type belongs in that function, not in the list above.
  AddUpdateTypes(assembly);
}

}  // namespace Nimbex
