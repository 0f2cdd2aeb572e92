#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/connector/connector_base.h"
#include "sdk/cloud/records/route_records.h"

namespace Nimbex {

/// One network connection of the first generation: a stream of messages, a raw datagram channel, routes and pings.
/// `INimbex::CreateConnector` makes it.
class IConnector : public ConnectorBase {
 public:
  /// May be called again. `Unknown` means that the native connector could not be made.
  virtual ConnectorResult Initialize(const ConnectorInitInfo& initInfo) = 0;
  virtual ConnectorResult Connect(int channel, const std::string& url, bool clearBuffer) = 0;
  virtual ConnectorResult Connect(int channel, const std::vector<std::string>& srvUrls, bool clearBuffer) = 0;
  virtual ConnectorResult RelayConnect() = 0;
  virtual ConnectorResult Disconnect() = 0;

  /// The writes fail without data or a connection. A length that is negative or beyond the data sends all of it.
  virtual bool Write(OptionalBytes data, int dataLen) = 0;
  virtual bool WriteRoute(OptionalBytes data, int dataLen, const RouteInfoBase& routeInfo) = 0;
  virtual bool WriteUDP(OptionalBytes data, int dataLen) = 0;
  /// The reads take the next message, in any state. They set the length only when there was one.
  virtual bool Read(std::span<uint8_t> buffer, int& dataLength) = 0;
  virtual bool ReadUDP(std::span<uint8_t> buffer, int& dataLength) = 0;
  virtual int SendPing() = 0;

  virtual void SetAuthInfo(AuthType type, int channel, const std::string& appid, const std::string& openid,
                           const std::string& token, const std::string& extInfo) = 0;
  virtual void SetProtocolVersion(int headVersion, int bodyVersion) = 0;
  virtual void SetClientType(ClientType type) = 0;
  virtual void SetRouteInfo(const RouteInfoBase& routeInfo) = 0;
  virtual void SetSyncInfo(uint32_t reserve, ByteView data, int len) = 0;
  virtual bool GetConnectedInfo(ConnectedInfo& info) = 0;

  /// A datagram is waiting to be read.
  Event<> RecvedUDPDataEvent;
  /// The id of the server that the route now leads to.
  Event<uint64_t> RouteChangedEvent;
  /// The ping's number and its round-trip time.
  Event<int32_t, uint64_t> PingEvent;
};

class NimbexConnector : public IConnector {
 public:
  NimbexConnector(ConnectorType type, bool manualUpdate, bool autoReconnect, int modeMask)
      : _type(type), _manualUpdate(manualUpdate), _autoReconnect(autoReconnect), _modeMask(modeMask) {}

  ConnectorResult Initialize(const ConnectorInitInfo& initInfo) override;
  ConnectorResult Connect(int channel, const std::string& url, bool clearBuffer) override;
  ConnectorResult Connect(int channel, const std::vector<std::string>& srvUrls, bool clearBuffer) override;
  ConnectorResult RelayConnect() override;
  ConnectorResult Disconnect() override;
  bool Write(OptionalBytes data, int dataLen) override { return Send(data, dataLen, false); }
  bool WriteRoute(OptionalBytes data, int dataLen, const RouteInfoBase& routeInfo) override;
  bool WriteUDP(OptionalBytes data, int dataLen) override { return Send(data, dataLen, true); }
  bool Read(std::span<uint8_t> buffer, int& dataLength) override { return Receive(buffer, dataLength, false); }
  bool ReadUDP(std::span<uint8_t> buffer, int& dataLength) override { return Receive(buffer, dataLength, true); }
  int SendPing() override;
  void SetAuthInfo(AuthType type, int channel, const std::string& appid, const std::string& openid,
                   const std::string& token, const std::string& extInfo) override;
  void SetProtocolVersion(int headVersion, int bodyVersion) override;
  void SetClientType(ClientType type) override;
  void SetRouteInfo(const RouteInfoBase& routeInfo) override;
  void SetSyncInfo(uint32_t reserve, ByteView data, int len) override;
  bool GetConnectedInfo(ConnectedInfo& info) override;

  /// Also ends the native connector's notifications.
  void Destroy() override;

  static void Describe(TypeBuilder<NimbexConnector>& type);

 protected:
  void PerformVoidMethodWithId(int methodId) override;
  void PerformVoidMethodWithBuffer(int methodId, ByteView buffer) override;

 private:
  bool Send(OptionalBytes data, int length, bool rawUdp);
  bool Receive(std::span<uint8_t> buffer, int& length, bool rawUdp);
  void OnRouteChangedProc(const std::string& serverId);

  ConnectorType _type;
  bool _manualUpdate;
  bool _autoReconnect;
  int _modeMask;
};

}  // namespace Nimbex
