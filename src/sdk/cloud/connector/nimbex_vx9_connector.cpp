#include "sdk/cloud/connector/nimbex_vx9_connector.h"

#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex {

ConnectorResult NimbexVx9Connector::Initialize(const Vx9ConnectorInitInfo& initInfo) {
  const auto create = [&] { return NIMBEX_ENTRY(nimbex_vx9connector_create)(ObjectId(), _manualUpdate); };
  return SetUp(initInfo, create, [&](ByteView info) {
    return NIMBEX_ENTRY(nimbex_vx9connector_initialize)(ObjectId(), info.data(), LengthOf(info));
  });
}

ConnectorResult NimbexVx9Connector::Connect(const std::string& url, bool clearBuffer) {
  return ResultOf(NIMBEX_ENTRY(nimbex_vx9connector_connect)(ObjectId(), url.c_str(), clearBuffer));
}

ConnectorResult NimbexVx9Connector::RelayConnect(bool force, bool clearBuffer) {
  return ResultOf(NIMBEX_ENTRY(nimbex_vx9connector_relayconnect)(ObjectId(), force, clearBuffer));
}

ConnectorResult NimbexVx9Connector::Disconnect() {
  return ResultOf(NIMBEX_ENTRY(nimbex_vx9connector_disconnect)(ObjectId()));
}

bool NimbexVx9Connector::CanRelayConnect() { return NIMBEX_ENTRY(nimbex_vx9connector_canRelayconnect)(ObjectId()); }

bool NimbexVx9Connector::Write(Vx9ConnMessage& msg) {
  if (!msg.Msg || !Connected()) return false;
  msg.Len = LengthWithin(*msg.Msg, msg.Len);
  const auto header = msg.Encode();
  return header &&
         NIMBEX_ENTRY(nimbex_vx9connector_writeData)(ObjectId(), msg.Msg->data(), header->data(), LengthOf(*header));
}

bool NimbexVx9Connector::Read(Vx9ConnMessage& msg) {
  if (!msg.Msg) return false;
  Bytes& body = *msg.Msg;
  std::array<uint8_t, 4096> buffer{};
  int32_t bodySize = LengthOf(body);
  int32_t headerSize = LengthOf(buffer);
  if (!NIMBEX_ENTRY(nimbex_vx9connector_readData)(ObjectId(), body.data(), &bodySize, buffer.data(), &headerSize)) {
    return false;
  }
  const OptionalBytes header = FilledPart(buffer, headerSize);
  return header && FilledPart(body, bodySize) && msg.Decode(*header) && FilledPart(body, msg.Len);
}

}  // namespace Nimbex
