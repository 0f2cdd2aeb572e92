#include "sdk/account/modules/vesk_login.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/modules/editor_sim_data.h"
#include "sdk/account/records/json_mapping.h"
#include "sdk/account/vesk_message_center.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  VeskEvent<VeskLoginRet> LoginRetEvent;
  VeskEvent<VeskBaseRet> LoginBaseRetEvent;
  VeskEvent<VeskLoginRet> ConnectRetEvent;
};

std::shared_ptr<VeskLoginRet> ReadLogin(const char* operation, AdapterEntry<char*()> entry) {
  std::shared_ptr<VeskLoginRet> login;
  Protect(operation, [&] {
    const std::string json = entry().value_or("");
    VeskLog::Log(Format("{0} retJson= {1}", operation, json));
    if (!json.empty()) login = VeskLoginRet::FromText(json);
  });
  return login;
}

void Replay(int32_t methodId, const std::string& data, std::string_view noteWhenEmpty) {
  if (data.empty()) {
    VeskLog::Log(noteWhenEmpty);
  } else {
    VeskMessageCenter::OnVeskRet(methodId, data);
  }
}

}  // namespace

void VeskLoginRet::Describe(TypeBuilder<VeskLoginRet>& type) {
  JsonMapping(type)
      .Map("OpenId", "openid", &VeskLoginRet::OpenId)
      .Map("Token", "token", &VeskLoginRet::Token)
      .Map("TokenExpire", "token_expire_time", &VeskLoginRet::TokenExpire)
      .Map("FirstLogin", "first", &VeskLoginRet::FirstLogin)
      .Map("RegChannelDis", "reg_channel_dis", &VeskLoginRet::RegChannelDis)
      .Map("UserName", "user_name", &VeskLoginRet::UserName)
      .Map("Gender", "gender", &VeskLoginRet::Gender)
      .Map("Birthdate", "birthdate", &VeskLoginRet::Birthdate)
      .Map("PictureUrl", "picture_url", &VeskLoginRet::PictureUrl)
      .Map("Pf", "pf", &VeskLoginRet::Pf)
      .Map("PfKey", "pfKey", &VeskLoginRet::PfKey)
      .Map("RealNameAuth", "need_name_auth", &VeskLoginRet::RealNameAuth)
      .Map("ChannelId", "channelid", &VeskLoginRet::ChannelId)
      .Map("Channel", "channel", &VeskLoginRet::Channel)
      .Map("ChannelInfo", "channel_info", &VeskLoginRet::ChannelInfo)
      .Map("ConfirmCode", "confirm_code", &VeskLoginRet::ConfirmCode)
      .Map("ConfirmCodeExpireTime", "confirm_code_expire_time", &VeskLoginRet::ConfirmCodeExpireTime)
      .Map("BindList", "bind_list", &VeskLoginRet::BindList);
}

VeskEvent<VeskLoginRet>& VeskLogin::LoginRetEvent() { return Global<Events>::Get().LoginRetEvent; }
VeskEvent<VeskBaseRet>& VeskLogin::LoginBaseRetEvent() { return Global<Events>::Get().LoginBaseRetEvent; }
VeskEvent<VeskLoginRet>& VeskLogin::ConnectRetEvent() { return Global<Events>::Get().ConnectRetEvent; }

void VeskLogin::Login(TextArgument channel, TextArgument permissions, TextArgument subChannel, TextArgument extraJson) {
  Forward("Login", VESK_ENTRY(loginAdapter), "login channel= {0} permissions={1} subChannel={2} extraJson={3}", channel,
          permissions, subChannel, extraJson);
}

void VeskLogin::AutoLogin() { Forward("AutoLogin", VESK_ENTRY(autoLoginAdapter), "AutoLogin"); }

void VeskLogin::Logout(TextArgument channel, TextArgument subChannel, bool channelOnly) {
  Forward("Logout", VESK_ENTRY(logoutAdapter), "Logout channel={0} subChannel={1} channelOnly={2}", channel, subChannel,
          channelOnly);
}

void VeskLogin::Bind(TextArgument channel, TextArgument permissions, TextArgument subChannel, TextArgument extraJson) {
  Forward("Bind", VESK_ENTRY(bindAdapter), "Bind channel={0} permissions={1} subChannel={2} extraJson={3}", channel,
          permissions, subChannel, extraJson);
}

void VeskLogin::CanBind(TextArgument channel, TextArgument channelInfo, TextArgument extraJson) {
  Forward("CanBind", VESK_ENTRY(canBindAdapter), "CanBind channel={0} channelInfo={1} extraJson={2}", channel,
          channelInfo, extraJson);
}

void VeskLogin::Connect(TextArgument channel, TextArgument permissions, TextArgument subChannel,
                        TextArgument extraJson) {
  Forward("Connect", VESK_ENTRY(connectAdapter), "connect channel= {0} permissions={1} subChannel={2} extraJson={3}",
          channel, permissions, subChannel, extraJson);
}

void VeskLogin::Unconnect(TextArgument channel) {
  Forward("unconnect", VESK_ENTRY(unconnectAdapter), "unconnect channel= {0}", channel);
}

void VeskLogin::CheckUniversalLink(TextArgument channel, TextArgument subChannel, TextArgument extraJson) {
  Forward({"CheckUniversalLink", " unknown error = \n"}, VESK_ENTRY(checkUniversalLinkAdapter),
          "CheckUniversalLink channel= {0} subChannel={1} extraJson={2}", channel, subChannel, extraJson);
}

bool VeskLogin::SwitchUser(bool useLaunchUser) {
  return Forward("SwitchUser", VESK_ENTRY(switchUserAdapter), "SwitchUser useLaunchUser={0}", useLaunchUser)
      .value_or(false);
}

void VeskLogin::QueryUserInfo() { Forward("QueryUserInfo", VESK_ENTRY(queryUserInfoAdapter), "QueryUserInfo"); }

void VeskLogin::LoginWithConfirmCode(int32_t actionType, TextArgument confirmcode, TextArgument extraJson) {
  Forward("LoginWithConfirmCode", VESK_ENTRY(loginWithConfirmcodeAdapter),
          "LoginWithConfirmCode confirmcode=  actionType{0} extraJson{2}", actionType, confirmcode, extraJson);
}

void VeskLogin::ResetGuest() { Forward("ResetGuest", VESK_ENTRY(resetGuestAdapter), "ResetGuest Account"); }

void VeskLogin::LoginUI(TextArgument extraJson) {
  Forward("LoginUI", VESK_ENTRY(loginUIAdapter), "LoginUI", extraJson);
}

void VeskLogin::BindUI(TextArgument extraJson) { Forward("BindUI", VESK_ENTRY(bindUIAdapter), "BindUI", extraJson); }

void VeskLogin::Check(TextArgument channel, TextArgument permissions, TextArgument subChannel, TextArgument extraJson) {
  Forward("Check", VESK_ENTRY(checkAdapter), "Check", channel, permissions, subChannel, extraJson);
}

void VeskLogin::CheckLogin(TextArgument channel, TextArgument permissions, TextArgument subChannel,
                           TextArgument extraJson) {
  Forward("CheckLogin", VESK_ENTRY(checkLoginAdapter), "CheckLogin", channel, permissions, subChannel, extraJson);
}

void VeskLogin::BindWithConfirmCode(TextArgument confirmCode, int32_t channelID, TextArgument extraJson) {
  Forward("BindWithConfirmCode", VESK_ENTRY(bindWithConfirmCodeAdapter), "BindWithConfirmCode", confirmCode, channelID,
          extraJson);
}

std::shared_ptr<VeskLoginRet> VeskLogin::GetLoginRet() {
  return ReadLogin("GetLoginRet", VESK_ENTRY(getLoginRetAdapter));
}

std::shared_ptr<VeskLoginRet> VeskLogin::GetConnectRet() {
  return ReadLogin("GetConnectRet", VESK_ENTRY(getConnectRetAdapter));
}

std::shared_ptr<VeskLoginRet> VeskLogin::GetWakeUpLoginRet() {
  return VeskMessageCenter::Instance()->GetWakeUpLoginRet();
}

void VeskLogin::ClearWakeUpLoginRet() { VeskMessageCenter::Instance()->ClearWakeUpLoginRet(); }

void VeskLogin::EditorSimLogin(VeskMethodNameID methodId, const std::string& channel, const std::string& subChannel) {
  Replay(methodId, EditorSimData::GetLoginData(methodId, channel, subChannel),
         "Simulator data is empty. channel=" + channel);
}

void VeskLogin::EditorSimConnect(VeskMethodNameID methodId, const std::string& channel, const std::string& subChannel) {
  EditorSimLogin(methodId, channel, subChannel);
}

void VeskLogin::EditorSimLogout() {
  Replay(VESK_LOGIN_LOGOUT, EditorSimData::GetLogoutData(), "Simulator Logout data is empty.");
}

void VeskLogin::OnLoginRet(std::string_view json) {
  Deliver(LoginRetEvent(), json, "OnLoginRet json= ", "No callback for LoginRetEvent !");
}

void VeskLogin::OnLoginBaseRet(std::string_view json) {
  Deliver(LoginBaseRetEvent(), json, "OnLoginBaseRet json= ", "No callback for LoginBaseRetEvent !");
}

void VeskLogin::OnConnectRet(std::string_view json) {
  Deliver(ConnectRetEvent(), json, "OnConnectRet json= ", "No callback for ConnectRetEvent !");
}

void VeskLogin::Describe(TypeBuilder<VeskLogin>& type) {
  type.StaticProperty("LoginRetEvent", &LoginRetEvent)
      .StaticProperty("LoginBaseRetEvent", &LoginBaseRetEvent)
      .StaticProperty("ConnectRetEvent", &ConnectRetEvent)
      .Static("Login", &Login)
      .Static("AutoLogin", &AutoLogin)
      .Static("Logout", &Logout)
      .Static("Bind", &Bind)
      .Static("CanBind", &CanBind)
      .Static("Connect", &Connect)
      .Static("Unconnect", &Unconnect)
      .Static("CheckUniversalLink", &CheckUniversalLink)
      .Static("SwitchUser", &SwitchUser)
      .Static("QueryUserInfo", &QueryUserInfo)
      .Static("LoginWithConfirmCode", &LoginWithConfirmCode)
      .Static("ResetGuest", &ResetGuest)
      .Static("LoginUI", &LoginUI)
      .Static("BindUI", &BindUI)
      .Static("Check", &Check)
      .Static("CheckLogin", &CheckLogin)
      .Static("BindWithConfirmCode", &BindWithConfirmCode)
      .Static("GetLoginRet", &GetLoginRet)
      .Static("GetConnectRet", &GetConnectRet)
      .Static("GetWakeUpLoginRet", &GetWakeUpLoginRet)
      .Static("ClearWakeUpLoginRet", &ClearWakeUpLoginRet)
      .Static("EditorSimLogin", &EditorSimLogin)
      .Static("EditorSimConnect", &EditorSimConnect)
      .Static("EditorSimLogout", &EditorSimLogout)
      .Method("onLoginBaseRetEvent", &VeskLogin::onLoginBaseRetEvent)
      .Method("onLoginRetEvent", &VeskLogin::onLoginRetEvent)
      .Method("onConnectRetEvent", &VeskLogin::onConnectRetEvent);
}

}  // namespace Nimbex::Vesk
