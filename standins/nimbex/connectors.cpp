// Both generations of connector, as an echo inside the process: whatever is written can be read back. Nothing is
// encrypted, authenticated or sent over a network.

#include <deque>
#include <map>

#include "engine/core/text.h"
#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/records/connector_records.h"
#include "sdk/cloud/records/result.h"
#include "sdk/cloud/records/route_records.h"
#include "sdk/cloud/records/vx9_records.h"
#include "standins/host/host.h"
#include "standins/nimbex/pump.h"

using namespace StandIns;

namespace {

// One write as it waits to be read. The header stays empty unless the message came through the vx9
// entry.
struct Message {
  Bytes Body;
  Bytes Header;
};

// The state of one connector. `Connect` needs an earlier `Initialize`, and `Write` and `Ping` need
// a connection. `Write` appends to one of two queues that `Read` empties from the front, and the
// observer with the same id hears of events through the `Pump`.
class Echo {
 public:
  explicit Echo(uint64_t id) : _observer(id) {}

  /// A limit of 0 allows messages of any size.
  ErrorCode Initialize(uint32_t messageLimit) {
    _messageLimit = messageLimit;
    _isInitialized = true;
    return ErrorCode::Success;
  }

  // `receiver` names the observer's method to notify, which lets `Resume` share this code.
  // Connecting while already connected is allowed: it replaces the address and notifies again.
  ErrorCode Connect(const std::string& url, bool clearBuffer, const char* receiver = "OnConnected") {
    if (!_isInitialized) return ErrorCode::NotInitialized;
    if (url.empty()) return ErrorCode::InvalidArgument;
    // Empties both queues, the stream's and the datagrams'. Without it, messages from before the
    // connection can still be read.
    if (clearBuffer) _waiting = {};
    // The address outlives `Disconnect`; `CanResume` and `Resume` depend on that.
    _endpoint.currentIP = url;
    _isConnected = true;
    Pump::Notify(_observer, receiver, ConnectorResult());
    return ErrorCode::Success;
  }

  // True from the first successful `Connect` onwards, whether or not the connection is still open.
  bool CanResume() const { return !_endpoint.currentIP.empty(); }
  ErrorCode Resume(bool clearBuffer) {
    return CanResume() ? Connect(_endpoint.currentIP, clearBuffer, "OnRelayConnectedProc") : ErrorCode::NoConnection;
  }

  ErrorCode Disconnect() {
    // Tests and clears the flag in one step, so a second call gives NoConnection and does not
    // notify again. The address and the waiting messages are kept, and `Read` still hands those
    // out.
    if (!std::exchange(_isConnected, false)) return ErrorCode::NoConnection;
    Pump::Notify(_observer, "OnDisconnectProc", ConnectorResult());
    return ErrorCode::Success;
  }

  bool Write(ByteView body, ByteView header, bool isDatagram) {
    // The limit counts the body alone, not the header. With a limit of 1024, a body of 1024 bytes
    // passes and one of 1025 is refused.
    if (!_isConnected || (_messageLimit != 0 && body.size() > _messageLimit)) return false;
    // The flag is the index: false picks queue 0, the stream, and true picks queue 1. The bytes
    // are copied, so the caller may reuse its buffers after the call.
    _waiting[isDatagram].push_back({{body.begin(), body.end()}, {header.begin(), header.end()}});
    // Signalled after the message is queued, so that an observer who reads in response finds it.
    Pump::Signal(_observer, isDatagram ? ConnectorMethod::DatagramReceived : ConnectorMethod::DataReceived);
    return true;
  }

  /// A message that `take` refuses, for lack of room, stays for the next read.
  bool Read(bool isDatagram, auto take) {
    std::deque<Message>& waiting = _waiting[isDatagram];
    // `take` runs only when a message is waiting, and the message is removed only after `take` has
    // accepted it.
    if (waiting.empty() || !take(waiting.front())) return false;
    waiting.pop_front();
    return true;
  }

  /// The ping's number, or -1 without a connection.
  int32_t Ping() {
    if (!_isConnected) return -1;
    // Counted up before the signal, so the answer that the observer gets and the number returned
    // here agree.
    ++_lastPing.Sequence;
    Pump::Signal(_observer, ConnectorMethod::PingAnswered, _lastPing);
    return static_cast<int32_t>(_lastPing.Sequence);
  }

  /// The echo answers for whichever server a route names.
  bool Route(int32_t type, ByteView bytes) {
    // A type without a route class gives null, which is refused in the same way as bytes that do
    // not decode.
    const auto route = RouteInfoBase::CreateRouteInfo(static_cast<RouteType>(type));
    if (!route || !route->Decode(bytes)) return false;
    const auto* server = dynamic_cast<const ServerRouteInfo*>(route.get());
    // Stores the new server and compares it with the previous one, so only a change is announced.
    // After server 7, naming 7 again is silent, while 9 notifies with the text "9". Other kinds of
    // route are accepted without effect.
    if (server && std::exchange(_endpoint.currentServerID, server->ServerId) != server->ServerId) {
      Pump::Notify(_observer, "OnRouteChangedProc", std::to_string(server->ServerId));
    }
    return true;
  }

  // Null while disconnected. The pointer leads into the echo itself, so it must not be kept after
  // the echo is replaced or erased.
  const ConnectedInfo* Endpoint() const { return _isConnected ? &_endpoint : nullptr; }

 private:
  uint64_t _observer;
  uint32_t _messageLimit = 0;
  bool _isInitialized = false;
  bool _isConnected = false;
  // `Connect` sets its address and `Route` its server, the latter even without a connection.
  ConnectedInfo _endpoint;
  PingResult _lastPing;
  /// The stream, then the datagram channel.
  std::array<std::deque<Message>, 2> _waiting;
};

using Echoes = std::map<uint64_t, Echo>;

/// The echo of that id. For one that was never created it is an uninitialised one, which refuses everything.
Echo& EchoOf(uint64_t id) { return Global<Echoes>::Get().try_emplace(id, id).first->second; }

int32_t Number(ErrorCode code) { return static_cast<int32_t>(code); }

int32_t Create(uint64_t id) {
  // Creating an id again replaces its echo, which drops the old queues, address and settings. The
  // new one has to be initialised before it can connect.
  EchoOf(id) = Echo(id);
  return Number(ErrorCode::Success);
}

}  // namespace

int32_t nimbex_connector_create(uint64_t id, int32_t type, int32_t, int32_t, int32_t) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        using enum ConnectorType;
        // Compares the numbers instead of casting `type` to the enum, so a number outside this
        // list falls through to NotSupported and no echo is made.
        for (const ConnectorType known : {Plimsy, Vellix, Plimsy_GCP, Vellix_GCP, Vellix_PRT, Vx9}) {
          if (static_cast<int32_t>(known) == type) return Create(id);
        }
        return Number(ErrorCode::NotSupported);
      },
      static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_connector_initialize(uint64_t id, int32_t, const uint8_t* info, int32_t length) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        ConnectorInitInfo settings;
        if (!settings.Decode(ReceivedBytes(info, length))) return Number(ErrorCode::InvalidArgument);
        // The message limit is the only setting that the echo takes from the decoded record.
        return Number(EchoOf(id).Initialize(settings.MaxSendMessageSize));
      },
      static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_connector_connect(uint64_t id, int32_t, const char* url, int32_t clearBuffer) {
  return StandIns::Host::Entry([&]() -> int32_t { return Number(EchoOf(id).Connect(ReceivedText(url), clearBuffer)); },
                               static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_connector_connectIPs(uint64_t id, int32_t, const uint8_t* urls, int32_t length, int32_t clearBuffer) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        StringList list;
        // An empty list is refused here because the next line takes its first address. The others
        // are not tried, as an echo cannot fail to reach the first.
        if (!list.Decode(ReceivedBytes(urls, length)) || list.Slist.empty()) return Number(ErrorCode::InvalidArgument);
        return Number(EchoOf(id).Connect(list.Slist.front(), clearBuffer));
      },
      static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_connector_relayconnect(uint64_t id) {
  // Passes false, so messages that were waiting before the reconnection remain readable.
  return StandIns::Host::Entry([&]() -> int32_t { return Number(EchoOf(id).Resume(false)); },
                               static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_connector_disconnect(uint64_t id) {
  return StandIns::Host::Entry([&]() -> int32_t { return Number(EchoOf(id).Disconnect()); },
                               static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_connector_writeData(uint64_t id, const uint8_t* data, int32_t length, int32_t rawUdp) {
  // Gives 1 or 0. Any `rawUdp` other than 0 selects the datagram queue.
  return StandIns::Host::Entry([&]() -> int32_t { return EchoOf(id).Write(ReceivedBytes(data, length), {}, rawUdp); });
}

int32_t nimbex_connector_writeRoute(uint64_t id, const uint8_t* data, int32_t length, int32_t routeType,
                                    const uint8_t* route, int32_t routeLength) {
  return StandIns::Host::Entry([&]() -> int32_t {
    // The route comes first: if it does not decode, nothing is written. If the write is then
    // refused, the result is 0 but the change of server stands. The data always goes to the
    // stream.
    return EchoOf(id).Route(routeType, ReceivedBytes(route, routeLength)) &&
           nimbex_connector_writeData(id, data, length, false);
  });
}

int32_t nimbex_connector_readData(uint64_t id, uint8_t* buffer, int32_t* size, int32_t rawUdp) {
  return StandIns::Host::Entry([&]() -> int32_t {
    // `*size` is read only when a message is waiting. If the body does not fit, the result is 0
    // and the message stays in the queue.
    return EchoOf(id).Read(rawUdp, [&](const Message& message) { return HandOut(message.Body, buffer, *size); });
  });
}

int32_t nimbex_connector_sendPing(uint64_t id) {
  // Gives -1 before the host attaches too, the same answer as for a missing connection.
  return StandIns::Host::Entry([&]() -> int32_t { return EchoOf(id).Ping(); }, -1);
}

void nimbex_connector_setRouteInfo(uint64_t id, int32_t routeType, const uint8_t* route, int32_t length) {
  // The entry has no result, so a route that does not decode is dropped silently.
  StandIns::Host::Entry([&] { EchoOf(id).Route(routeType, ReceivedBytes(route, length)); });
}

int32_t nimbex_connector_get_connectedInfo(uint64_t id, uint8_t* buffer, int32_t capacity) {
  return StandIns::Host::Entry([&]() -> int32_t {
    const ConnectedInfo* endpoint = EchoOf(id).Endpoint();
    // Gives 0 both without a connection and when the record does not fit into `capacity`.
    return endpoint && HandOut(*endpoint, buffer, capacity);
  });
}

void nimbex_connector_clear_observer(uint64_t id) {
  // Ends the echo with everything it holds. A later call with this id meets a fresh, uninitialised
  // one.
  StandIns::Host::Entry([&] { Global<Echoes>::Get().erase(id); });
}

// An echo has no use for these settings; it only logs them.

void nimbex_connector_set_authInfo(uint64_t id, int32_t type, const char* appId, int32_t channel, const char*,
                                   const char*, const char*) {
  StandIns::Host::Entry([&] {
    Pump::Log(LogPriority::Debug, Format("connector {0}: auth {1}, app {2}, channel {3}", id, type, appId, channel));
  });
}

void nimbex_connector_set_protocol_version(uint64_t id, int32_t headVersion, int32_t bodyVersion) {
  StandIns::Host::Entry(
      [&] { Pump::Log(LogPriority::Debug, Format("connector {0}: protocol {1}.{2}", id, headVersion, bodyVersion)); });
}

int32_t nimbex_connector_set_clientType(uint64_t id, int32_t type) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        Pump::Log(LogPriority::Debug, Format("connector {0}: client {1}", id, type));
        // The answer is the same for every type, after logging it.
        return Number(ErrorCode::NotSupported);
      },
      static_cast<int32_t>(ErrorCode::NotInitialized));
}

void nimbex_connector_set_syncInfo(uint64_t id, uint32_t reserve, const uint8_t*, int32_t length) {
  StandIns::Host::Entry(
      [&] { Pump::Log(LogPriority::Debug, Format("connector {0}: sync {1}, {2} bytes", id, reserve, length)); });
}

int32_t nimbex_vx9connector_create(uint64_t id, int32_t) {
  // Both generations keep their echoes in one map, so an id must not be in use by the other kind:
  // creating it here would replace that echo.
  return StandIns::Host::Entry([&]() -> int32_t { return Create(id); },
                               static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_vx9connector_initialize(uint64_t id, const uint8_t* info, int32_t length) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        Vx9ConnectorInitInfo settings;
        if (!settings.Decode(ReceivedBytes(info, length))) return Number(ErrorCode::InvalidArgument);
        return Number(EchoOf(id).Initialize(settings.MaxMessageSize));
      },
      static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_vx9connector_connect(uint64_t id, const char* url, int32_t clearBuffer) {
  // The older entry can serve because the echoes are shared. The 0 fills a parameter that it
  // ignores.
  return StandIns::Host::Entry([&]() -> int32_t { return nimbex_connector_connect(id, 0, url, clearBuffer); },
                               static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_vx9connector_relayconnect(uint64_t id, int32_t, int32_t clearBuffer) {
  // Unlike the older entry, this one lets the caller choose whether waiting messages are dropped.
  return StandIns::Host::Entry([&]() -> int32_t { return Number(EchoOf(id).Resume(clearBuffer)); },
                               static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_vx9connector_disconnect(uint64_t id) {
  return StandIns::Host::Entry([&]() -> int32_t { return nimbex_connector_disconnect(id); },
                               static_cast<int32_t>(ErrorCode::NotInitialized));
}

int32_t nimbex_vx9connector_canRelayconnect(uint64_t id) {
  return StandIns::Host::Entry([&]() -> int32_t { return EchoOf(id).CanResume(); });
}

int32_t nimbex_vx9connector_writeData(uint64_t id, const uint8_t* body, const uint8_t* header, int32_t headerLength) {
  return StandIns::Host::Entry([&]() -> int32_t {
    Vx9ConnMessage message;
    const ByteView headerBytes = ReceivedBytes(header, headerLength);
    // The body has no length parameter; its size comes from the header, which therefore has to be
    // decoded first. If `Len` is 12, then 12 bytes are taken from `body`, which must hold that
    // many. The header is queued as it was received, not encoded again.
    return message.Decode(headerBytes) && EchoOf(id).Write(ReceivedBytes(body, message.Len), headerBytes, false);
  });
}

int32_t nimbex_vx9connector_readData(uint64_t id, uint8_t* body, int32_t* bodySize, uint8_t* header,
                                     int32_t* headerSize) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return EchoOf(id).Read(false, [&](const Message& message) {
      // The message leaves the queue only when both parts fit; if either is refused, the result is
      // 0 and it stays for another read.
      return HandOut(message.Body, body, *bodySize) && HandOut(message.Header, header, *headerSize);
    });
  });
}
