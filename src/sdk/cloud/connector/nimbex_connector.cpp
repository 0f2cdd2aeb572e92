/*
 * Passes the connector's operations to the native library, where the object's id names the
 * connector. Records are encoded to bytes on the way in, and answers are decoded on the way out.
 * Notifications return through the `Perform` methods and `OnRouteChangedProc`, which raise the
 * events. Writing depends on the connected flag that the base keeps from those notifications;
 * reading does not.
 */
#include "sdk/cloud/connector/nimbex_connector.h"

#include "engine/core/text.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex {

ConnectorResult NimbexConnector::Initialize(const ConnectorInitInfo& initInfo) {
  const auto type = static_cast<int32_t>(_type);
  // `SetUp` runs this only until it has succeeded once, so the update, reconnect and mode settings
  // take effect at that creation.
  const auto create = [&] {
    return NIMBEX_ENTRY(nimbex_connector_create)(ObjectId(), type, _manualUpdate, _autoReconnect, _modeMask);
  };
  return SetUp(initInfo, create, [&](ByteView info) {
    return NIMBEX_ENTRY(nimbex_connector_initialize)(ObjectId(), type, info.data(), LengthOf(info));
  });
}

ConnectorResult NimbexConnector::Connect(int channel, const std::string& url, bool clearBuffer) {
  return ResultOf(NIMBEX_ENTRY(nimbex_connector_connect)(ObjectId(), channel, url.c_str(), clearBuffer));
}

ConnectorResult NimbexConnector::Connect(int channel, const std::vector<std::string>& srvUrls, bool clearBuffer) {
  const auto urls = StringList(srvUrls).Encode();
  // An empty list is refused here and never reaches the native side.
  if (srvUrls.empty() || !urls) return ConnectorResult(ConnectorErrorCode::InvalidArgument);
  return ResultOf(
      NIMBEX_ENTRY(nimbex_connector_connectIPs)(ObjectId(), channel, urls->data(), LengthOf(*urls), clearBuffer));
}

ConnectorResult NimbexConnector::RelayConnect() {
  return ResultOf(NIMBEX_ENTRY(nimbex_connector_relayconnect)(ObjectId()));
}

ConnectorResult NimbexConnector::Disconnect() {
  return ResultOf(NIMBEX_ENTRY(nimbex_connector_disconnect)(ObjectId()));
}

// Serves `Write` and `WriteUDP`, which differ only in the last flag. With 10 bytes of data, a
// length of 4 sends 4, while -1 or 20 sends all 10.
bool NimbexConnector::Send(OptionalBytes data, int length, bool rawUdp) {
  if (!data || !Connected()) return false;
  return NIMBEX_ENTRY(nimbex_connector_writeData)(ObjectId(), data->data(), LengthWithin(*data, length), rawUdp);
}

bool NimbexConnector::WriteRoute(OptionalBytes data, int dataLen, const RouteInfoBase& routeInfo) {
  const auto route = routeInfo.Encode();
  if (!data || !Connected() || !route) return false;
  return NIMBEX_ENTRY(nimbex_connector_writeRoute)(ObjectId(), data->data(), LengthWithin(*data, dataLen),
                                                   static_cast<int32_t>(routeInfo.RouteType), route->data(),
                                                   LengthOf(*route));
}

bool NimbexConnector::Receive(std::span<uint8_t> buffer, int& length, bool rawUdp) {
  // Goes in as the room in the buffer and comes back as the size of the message.
  int32_t size = LengthOf(buffer);
  if (buffer.empty() || !NIMBEX_ENTRY(nimbex_connector_readData)(ObjectId(), buffer.data(), &size, rawUdp))
    return false;
  // An empty message, or a size that does not suit the buffer, counts as none, and the caller's
  // length stays untouched.
  if (size == 0 || !FilledPart(buffer, size)) return false;
  length = size;
  return true;
}

int NimbexConnector::SendPing() { return NIMBEX_ENTRY(nimbex_connector_sendPing)(ObjectId()); }

void NimbexConnector::SetAuthInfo(AuthType type, int channel, const std::string& appid, const std::string& openid,
                                  const std::string& token, const std::string& extInfo) {
  // The native entry takes the app id before the channel, the other way round from this method.
  NIMBEX_ENTRY(nimbex_connector_set_authInfo)(ObjectId(), static_cast<int32_t>(type), appid.c_str(), channel,
                                              openid.c_str(), token.c_str(), extInfo.c_str());
}

void NimbexConnector::SetProtocolVersion(int headVersion, int bodyVersion) {
  NIMBEX_ENTRY(nimbex_connector_set_protocol_version)(ObjectId(), headVersion, bodyVersion);
}

void NimbexConnector::SetClientType(ClientType type) {
  NIMBEX_ENTRY(nimbex_connector_set_clientType)(ObjectId(), static_cast<int32_t>(type));
}

void NimbexConnector::SetRouteInfo(const RouteInfoBase& routeInfo) {
  const auto type = static_cast<int32_t>(routeInfo.RouteType);
  const auto route = routeInfo.Encode();
  // A route that cannot be encoded is dropped silently, and the native side is not called.
  if (route) NIMBEX_ENTRY(nimbex_connector_setRouteInfo)(ObjectId(), type, route->data(), LengthOf(*route));
}

void NimbexConnector::SetSyncInfo(uint32_t reserve, ByteView data, int len) {
  NIMBEX_ENTRY(nimbex_connector_set_syncInfo)(ObjectId(), reserve, data.data(), LengthWithin(data, len));
}

bool NimbexConnector::GetConnectedInfo(ConnectedInfo& info) {
  // The entry reports no length, so the whole zeroed buffer is decoded, not just a filled part.
  std::array<uint8_t, 256> buffer{};
  return NIMBEX_ENTRY(nimbex_connector_get_connectedInfo)(ObjectId(), buffer.data(), LengthOf(buffer)) &&
         info.Decode(buffer);
}

void NimbexConnector::Destroy() {
  // The last reference may go after the application has.
  if (Libraries::IsCloudOpen()) NIMBEX_ENTRY(nimbex_connector_clear_observer)(ObjectId());
  IConnector::Destroy();
}

void NimbexConnector::PerformVoidMethodWithId(int methodId) {
  if (methodId == ConnectorMethod::DatagramReceived) Raise(RecvedUDPDataEvent);
  // The base is called for every id, because it raises the event for ordinary messages.
  IConnector::PerformVoidMethodWithId(methodId);
}

void NimbexConnector::PerformVoidMethodWithBuffer(int methodId, ByteView buffer) {
  constexpr size_t LongestAnswer = 32;
  // Other ids, empty answers and answers of more than 32 bytes raise no event.
  if (methodId != ConnectorMethod::PingAnswered || buffer.empty() || buffer.size() > LongestAnswer) return;
  PingResult ping;
  ping.Decode(buffer);
  Raise(PingEvent, static_cast<int32_t>(ping.Sequence), ping.RTT);
}

void NimbexConnector::OnRouteChangedProc(const std::string& serverId) {
  // The id arrives as text and may need all 64 bits. Text that does not parse raises no event.
  if (const auto id = TryParse<uint64_t>(serverId)) Raise(RouteChangedEvent, *id);
}

void NimbexConnector::Describe(TypeBuilder<NimbexConnector>& type) {
  type.Base<IConnector>().Method("OnRouteChangedProc", &NimbexConnector::OnRouteChangedProc);
}

}  // namespace Nimbex
