/*
 * Registers the types of the account and social bridge with an engine assembly, in a single chain
 * of calls. The feature headers are included here because the types are passed as template
 * arguments, which keeps them out of the header that callers include. Nothing is computed or
 * stored besides what the assembly itself records.
 */
#include "sdk/account/account_types.h"

#include "sdk/account/crash/vesk_crash.h"
#include "sdk/account/crash/vesk_wirrel_crash.h"
#include "sdk/account/crash/wirrel_agent.h"
#include "sdk/account/crash/wirrel_init.h"
#include "sdk/account/modules/editor_sim_data.h"
#include "sdk/account/modules/vesk_account.h"
#include "sdk/account/modules/vesk_extend.h"
#include "sdk/account/modules/vesk_friend.h"
#include "sdk/account/modules/vesk_game.h"
#include "sdk/account/modules/vesk_group.h"
#include "sdk/account/modules/vesk_lbs.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/account/modules/vesk_notice.h"
#include "sdk/account/modules/vesk_push.h"
#include "sdk/account/modules/vesk_report.h"
#include "sdk/account/modules/vesk_sensitive.h"
#include "sdk/account/modules/vesk_tools.h"
#include "sdk/account/modules/vesk_web_view.h"
#include "sdk/account/vesk.h"
#include "sdk/account/vesk_log.h"
#include "sdk/account/vesk_message_center.h"

namespace Nimbex::Vesk {

void AddAccountTypes(Engine::Assembly& assembly) {
  // Each `Add` takes several types and its result takes the next one. Most groups hold a feature
  // with its result and info types. A nested type such as `VeskLog::Level` is listed by itself,
  // next to its owner, so a new type needs both its header above and an entry here.
  assembly.Add<Vesk, VeskLog, VeskLog::Level, VeskMessageCenter, VeskMethodNameID, VeskError, VeskChannel>()
      .Add<JsonSerializable, VeskBaseRet>()
      .Add<VeskLogin, VeskLoginRet, EditorSimData>()
      .Add<VeskFriend, FriendReqType, VeskFriendReqInfo, VeskPersonInfo, VeskFriendRet>()
      .Add<VeskGroup, VeskGroupInfo, VeskGroupMessage, VeskGroupRet>()
      .Add<VeskNotice, VeskNoticeRet, VeskNoticeInfo, VeskNoticeTextInfo, VeskNoticePictureInfo>()
      .Add<VeskPush, VeskPushRet, VeskLocalNotification>()
      .Add<VeskTools, VeskToolsRet, VeskToolsFreeFlowRet, VeskToolsFreeFlowInfo>()
      .Add<VeskWebView, VeskWebViewOrientation, VeskWebViewRet>()
      .Add<VeskReport, VeskSensitive, VeskGame>()
      .Add<VeskLBS, VeskLBSLocationRet, VeskLBSRelationRet, VeskLBSPersonInfo, VeskLBSIPInfoRet>()
      .Add<VeskExtend, VeskExtendRet, VeskAccount, VeskAccountRet>()
      .Add<VeskCrash, VeskCrashLevel, VeskWirrelCrash, WirrelAgent, LogSeverity, WirrelInit>();
}

}  // namespace Nimbex::Vesk
