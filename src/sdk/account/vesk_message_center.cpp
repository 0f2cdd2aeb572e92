/*
 * Brings the SDK's results to the modules. The adapter's callback and the two text messages meet
 * in `OnVeskRet`, which either dispatches a result at once or queues it. `OnFrame` takes one
 * result from the queue each frame, and `ParaseDelegate` finds its receiver in a table of routes.
 * The queue and the last wake-up result are kept in a global mailbox under one lock. `NativeDoor`
 * stands before the callback and counts the threads inside, so that closing can wait for them.
 */
#include "sdk/account/vesk_message_center.h"

#include <cstring>
#include <deque>
#include <mutex>

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/crash/vesk_crash.h"
#include "sdk/account/modules/vesk_account.h"
#include "sdk/account/modules/vesk_extend.h"
#include "sdk/account/modules/vesk_friend.h"
#include "sdk/account/modules/vesk_game.h"
#include "sdk/account/modules/vesk_group.h"
#include "sdk/account/modules/vesk_lbs.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/account/modules/vesk_notice.h"
#include "sdk/account/modules/vesk_push.h"
#include "sdk/account/modules/vesk_tools.h"
#include "sdk/account/modules/vesk_web_view.h"

namespace Nimbex::Vesk {
namespace {

constexpr std::string_view Separator = "@&@";

struct Route {
  void (*Receive)(std::string_view json);
  /// The unused places hold `VESK_METHODNAMEID_UNDEFINE`.
  std::array<VeskMethodNameID, 12> Ids;
};

// The first row that names an id gets the result, so an id belongs in one row only. The first row
// already fills all 12 places; a thirteenth id there needs a larger array.
constexpr Route Routes[] = {
    {&VeskLogin::OnLoginRet,
     {VESK_LOGIN_AUTOLOGIN, VESK_LOGIN_LOGIN, VESK_LOGIN_BIND, VESK_LOGIN_SWITCHUSER, VESK_LOGIN_QUERYUSERINFO,
      VESK_LOGIN_LOGINWITHCONFIRMCODE, VESK_LOGIN_LOGINUI, VESK_LOGIN_BINDUI, VESK_LOGIN_CHECK_AND_LOGIN,
      VESK_LOGIN_CHECK, VESK_LOGIN_BIND_WITH_CONFIRMCODE, VESK_PERMISSION_ATUH}},
    {&VeskLogin::OnLoginBaseRet,
     {VESK_LOGIN_LOGOUT, VESK_LOGIN_WAKEUP, VESK_LOGIN_SCHEME, VESK_LOGIN_RESETGUEST, VESK_LOGIN_CANBIND,
      VESK_LOGIN_CHECK_UL}},
    {&VeskLogin::OnConnectRet, {VESK_LOGIN_CONNECT, VESK_LOGIN_GETCONNECTRESULT}},
    {&VeskFriend::OnFriendMessage, {VESK_FRIEND_SHARE, VESK_FRIEND_SEND_MESSAGE, VESK_FRIEND_ADD_FRIEND}},
    {&VeskFriend::OnFriendQueryFriend, {VESK_FRIEND_QUERY_FRIEND}},
    {&VeskGroup::OnGroupRet,
     {VESK_GROUP_CREATE, VESK_GROUP_BIND, VESK_GROUP_GET_GROUP_LIST, VESK_GROUP_GET_GROUP_STATE, VESK_GROUP_JOIN,
      VESK_GROUP_UNBIND, VESK_GROUP_REMIND_TO_BIND, VESK_GROUP_SEND_GROUP_MESSAGE, VESK_GROUP_GET_GROUP_RELATION}},
    {&VeskWebView::OnWebViewRet,
     {VESK_WEBVIEW_CLOSE, VESK_WEBVIEW_GET_ENCODE_URL, VESK_WEBVIEW_JS_CALL, VESK_WEBVIEW_JS_SHARE,
      VESK_WEBVIEW_JS_SEND_MESSAGE}},
    {&VeskPush::OnPushBaseRet,
     {VESK_PUSH_REGISTER_PUSH, VESK_PUSH_UNREGISTER_PUSH, VESK_PUSH_SET_TAG, VESK_PUSH_DELETE_TAG,
      VESK_PUSH_SET_ACCOUNT, VESK_PUSH_DELETE_ACCOUNT}},
    {&VeskPush::OnPushRet,
     {VESK_PUSH_ADD_LOCAL_NOTIFICATION, VESK_PUSH_CLEAR_LOCAL_NOTIFICATION, VESK_PUSH_NOTIFICAITON_CALLBACK,
      VESK_PUSH_NOTIFICATION_SHOW, VESK_PUSH_NOTIFICATION_CLICK}},
    {&VeskNotice::OnNoticeRet, {VESK_NOTICE_LOAD_DATA}},
    {&VeskGame::OnGameRet,
     {VESK_GAME_SETUP, VESK_GAME_SHOW_LEADER_BOARD, VESK_GAME_SET_SCORE, VESK_GAME_SHOW_ACHIEVEMENT,
      VESK_GAME_UNLOCK_ACHIEVE}},
    {&VeskTools::OnToolsRet, {VESK_TOOLS_OPEN_DEEPLINK, VESK_TOOLS_CONVERT_SHORT_URL, VESK_TOOLS_RECOVER_GUEST}},
    {&VeskTools::OnToolsFreeFlowRet, {VESK_TOOLS_FREE_FLOW}},
    {&VeskExtend::OnExtendRet, {VESK_EXTEND}},
    {&VeskLBS::OnLBSLocationRet, {VESK_LBS_GETLOCATION}},
    {&VeskLBS::OnLBSBaseRet, {VEKS_LBS_CLEARLOCATION}},
    {&VeskLBS::OnLBSRelationRet, {VESK_LBS_GETNEARBY}},
    {&VeskLBS::OnLBSIPInfoRet, {VESK_LBS_GETIPINFO}},
    {&VeskAccount::OnAccountRet,
     {VESK_ACCOUNT_VERIFY_CODE, VESK_ACCOUNT_RESET_PASSWORD, VESK_ACCOUNT_MODIFY, VESK_ACCOUNT_REGISTER_STATUS,
      VESK_ACCOUNT_VERIFY_CODE_STATUS, VESK_ACCOUNT_GET_RECEIVE_EMAIL, VESK_ACCOUNT_VERIFY_PASSWORD}},
};

struct Mailbox {
  Ref<VeskMessageCenter> instance;
  /// Guards the other two. Recursive, because a subscriber may make the SDK deliver another result.
  std::recursive_mutex queueLock;
  // `OnVeskRet` adds at the back and `OnFrame` takes from the front, which keeps the order of
  // arrival.
  std::deque<RetArgsWrapper> resultQueue;
  // The JSON of the latest wake-up. It stays readable after the queued result has been delivered,
  // until it is cleared or a newer one replaces it.
  std::string wakeUpLoginRet;
};

Mailbox& TheMailbox() { return Global<Mailbox>::Get(); }

/// The adapter's way in. Its threads may knock at any time, also while or after the application shuts down, so
/// whether the door is open is kept outside the slots.
class NativeDoor {
 public:
  /// Makes the slots that an arriving result uses, so that they are older than the door and outlive it.
  NativeDoor() {
    AdapterLibrary();
    TheMailbox();
    VeskLog::level();
    VeskCrash::CrashBaseRetEvent();
    VeskTools::ToolsRetEvent();
    VeskWebView::WebViewRetEvent();
    // Comes last, when the slots above exist. A thread that knocks earlier gets an empty answer.
    _isOpen = true;
  }
  ~NativeDoor() { Close(); }

  /// Returns once no other thread is inside.
  static void Close() {
    // The flag falls before the count is read, while `Enter` raises the count before it reads the
    // flag. So either this thread sees the visitor and waits, or the visitor finds the door
    // closed. A second call, as from the destructor after the application has quit, finds the door
    // closed already.
    _isOpen = false;
    while (const int count = _visitors) _visitors.wait(count);
  }

  // Being `noexcept`, it lets no exception pass into the adapter; one that got this far would end
  // the process.
  static char* Enter(int32_t methodId, const char* json) noexcept {
    std::string answer;
    ++_visitors;
    if (_isOpen) answer = VeskMessageCenter::OnVeskRet(methodId, json ? json : "");
    --_visitors;
    _visitors.notify_all();
    // The answer needs memory that outlives this call. The copy comes from `malloc` and is not
    // freed here, so it passes to the caller, also when the answer is empty.
    return strdup(answer.c_str());
  }

 private:
  static inline std::atomic<bool> _isOpen = false;
  static inline std::atomic<int> _visitors = 0;
};

// Keeps a receiver's exception from the SDK's calling thread and from the frame loop: it is logged
// with its stack trace, and the next result is handled as usual.
void Dispatch(const auto& work) {
  try {
    work();
  } catch (const std::exception& error) {
    VeskLog::LogError(Format("{0}   \n{1}", error.what(), StackTraceOf(error)));
  }
}

void LogRouting(const RetArgsWrapper& result) {
  VeskLog::Log(Format("the methodId is ( {0} ) and json=\n {1}", result.MethodId, result.RetJson));
}

enum class JsonEnd { EndOfText, NextSeparator };

// Splits "<id>@&@<json>". From "12@&@{}@&@x" the id is 12; the JSON is "{}" up to the next
// separator, or "{}@&@x" up to the end of the text. Without a second separator both ways give the
// same.
void ReceiveMessage(std::string_view message, JsonEnd end) {
  const size_t separator = message.find(Separator);
  if (separator == message.npos) return VeskLog::LogError(Format("Error Result, resultJson={0}", message));

  const auto methodId = TryParse<int32_t>(message.substr(0, separator));
  // A text without a separator is only logged, but a bad id throws to the caller of the message
  // method, since no `Dispatch` surrounds this.
  if (!methodId) throw FormatError("The method id of a result is not a whole number.");
  std::string_view json = message.substr(separator + Separator.size());
  if (end == JsonEnd::NextSeparator) json = json.substr(0, json.find(Separator));
  VeskMessageCenter::OnVeskRet(*methodId, std::string(json));
}

}  // namespace

Ref<VeskMessageCenter> VeskMessageCenter::Instance() {
  Ref<VeskMessageCenter>& instance = TheMailbox().instance;
  if (!instance) {
    const auto object = SceneObject::Create("VeskMessageCenter");
    object->KeepAcrossScenes();
    instance = object->AddBehaviour<VeskMessageCenter>();
    VeskLog::Log(Format("VeskMessageCenter  instance={0} ({1})", instance->Name(), instance->GetType().FullName()));
  }
  return instance;
}

void VeskMessageCenter::Init() {
  // Making the door first creates the slots and opens it before the adapter learns the callback,
  // so a result that arrives at once is not turned away.
  Global<NativeDoor>::Get();
  VESK_ENTRY(setEngineCallback)(&NativeDoor::Enter);
  VeskLog::Log("Vesk Init, set engine callback");
}

std::string VeskMessageCenter::OnVeskRet(int32_t methodId, std::string ret) {
  RetArgsWrapper result{methodId, std::move(ret)};
  // Reads the text from `result`, because `ret` has been moved from.
  VeskLog::Log(Format("OnVeskRet, the methodId is ( {0} )  ret=\n {1}", methodId, result.RetJson));

  std::string answer;
  switch (methodId) {
    case VESK_CRASH_CALLBACK_EXTRA_DATA:
    // The answer has to be ready when this call returns, so these cannot wait in the queue. If the
    // receiver throws, the answer stays empty.
    case VESK_CRASH_CALLBACK_EXTRA_MESSAGE: Dispatch([&] { answer = SynchronousDelegate(result); }); break;
    case VESK_WEBVIEW_JS_CALL:
    // Runs on the calling thread and without the queue's lock. Such a result may therefore
    // overtake queued ones, and its subscribers cannot count on the main thread.
    case VESK_TOOLS_CONVERT_SHORT_URL: Dispatch([&] { ParaseDelegate(result); }); break;
    case VESK_LOGIN_GETLOGINRESULT: VeskLog::LogError("VESK_LOGIN_GETLOGINRESULT"); break;
    // Takes unknown ids too; they are dropped only when `ParaseDelegate` finds no route.
    default:
      Mailbox& mailbox = TheMailbox();
      const std::lock_guard lock(mailbox.queueLock);
      // Must come before the next line, which moves the JSON away.
      if (methodId == VESK_LOGIN_WAKEUP) mailbox.wakeUpLoginRet = result.RetJson;
      mailbox.resultQueue.push_back(std::move(result));
  }
  return answer;
}

void VeskMessageCenter::OnVeskMessage(std::string_view result) {
  const std::string message = EncodeUtf8(DecodeUtf8(AsText(Base64Decode(result))));
  VeskLog::Log("OnVeskMessage, result= " + message);
  ReceiveMessage(message, JsonEnd::EndOfText);
}

void VeskMessageCenter::OnWakeLogin(std::string_view result) {
  VeskLog::Log(Format("OnWakeLogin, result= {0}", result));
  ReceiveMessage(result, JsonEnd::NextSeparator);
}

void VeskMessageCenter::OnFrame() {
  Mailbox& mailbox = TheMailbox();
  // Held while the subscribers run. Other threads that queue a result wait meanwhile; one that a
  // subscriber causes on this thread goes to the back and waits for a later frame.
  const std::lock_guard lock(mailbox.queueLock);
  if (mailbox.resultQueue.empty()) return;
  // The result leaves the queue before it is dispatched, so one whose receiver throws is not
  // delivered again.
  const RetArgsWrapper result = std::move(mailbox.resultQueue.front());
  mailbox.resultQueue.pop_front();
  Dispatch([&] { ParaseDelegate(result); });
}

// Subscribers may use any part of the application, so results stop before the first part goes.
void VeskMessageCenter::OnAppQuit() { NativeDoor::Close(); }

void VeskMessageCenter::ParaseDelegate(const RetArgsWrapper& result) {
  LogRouting(result);
  // This id also fills the unused places of the table. Without the check it would match the first
  // row with a gap, and `OnLoginBaseRet` would receive it.
  if (result.MethodId == VESK_METHODNAMEID_UNDEFINE) return;
  for (const Route& route : Routes) {
    if (std::ranges::count(route.Ids, result.MethodId) > 0) return route.Receive(result.RetJson);
  }
}

std::string VeskMessageCenter::SynchronousDelegate(const RetArgsWrapper& result) {
  LogRouting(result);
  switch (result.MethodId) {
    case VESK_CRASH_CALLBACK_EXTRA_DATA: return VeskCrash::OnCrashCallbackData(result.RetJson);
    case VESK_CRASH_CALLBACK_EXTRA_MESSAGE: return VeskCrash::OnCrashCallbackMessage(result.RetJson);
    default: return {};
  }
}

// A wake-up is stored when it arrives, so it can be read here before its queued result reaches the
// subscribers. Null means that there is none to read.
std::shared_ptr<VeskLoginRet> VeskMessageCenter::GetWakeUpLoginRet() {
  const std::lock_guard lock(TheMailbox().queueLock);
  const std::string& json = TheMailbox().wakeUpLoginRet;
  VeskLog::Log("GetWakeUpLoginRet, wakeUpLoginRet= " + json);
  return json.empty() ? nullptr : VeskLoginRet::FromText(json);
}

// Forgets only the stored copy; a wake-up still in the queue is delivered all the same.
void VeskMessageCenter::ClearWakeUpLoginRet() {
  const std::lock_guard lock(TheMailbox().queueLock);
  TheMailbox().wakeUpLoginRet.clear();
}

void VeskMessageCenter::Describe(TypeBuilder<VeskMessageCenter>& type) {
  type.Base<Behaviour>()
      .StaticProperty("Instance", &Instance)
      .Method("OnVeskMessage", &VeskMessageCenter::OnVeskMessage)
      .Method("OnWakeLogin", &VeskMessageCenter::OnWakeLogin);
}

}  // namespace Nimbex::Vesk
