/*
 * Defines the settings that open a connector and the records that report on it afterwards. The
 * init infos form one family: each settles its `ConnectorType` through the constructor of
 * `ConnectorInitInfo`, which keeps it as `InfoType` beside the shared settings. The other records
 * stand alone and carry an endpoint, a ping answer, a list of strings or a place in a queue.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "sdk/cloud/records/record.h"

namespace Nimbex {

enum class ConnectorType : int32_t {
  Plimsy = 0,
  Vellix = 1,
  Plimsy_GCP = 11,
  Vellix_GCP = 21,
  Vellix_PRT = 22,
  Vx9 = 23
};

enum class ConnectorState : int32_t { Running, Reconnecting, Reconnected, StayInQueue, Error };
OBEL_ENUM(ConnectorState, Running, Reconnecting, Reconnected, StayInQueue, Error);

enum class AuthType : int32_t {
  None = 0,
  Veskv3 = 32767,
  Veskv5 = 4096,
  Ostrel = 4101,
  VeskPC = 4102,
  VeskPCUID = 4105,
  VeskV5UID = 4112,
  Oversel = 4117,
};

enum class ClientType : int32_t {
  PC = 0,
  Android = 101,
  IOS = 102,
  Mac = 103,
  Win = 104,
  Switch = 110,
  PS = 120,
  Xbox = 130
};
// `Zuvi` and `Zuviline` are both 2, so a switch can have a case for only one of them.
enum class EncryptMethod : int32_t { None = 0, Tea = 1, Zuviline = 2, Zuvi = Zuviline, Aes = 3, Aes2 = 4 };
enum class KeyMaking : int32_t { None, Auth, Server, RawDH, EncDH };

/// The notifications that reach a connector by number instead of by name.
namespace ConnectorMethod {
constexpr int32_t DataReceived = 1001;
constexpr int32_t DatagramReceived = 1002;
constexpr int32_t PingAnswered = 1003;
}  // namespace ConnectorMethod

/// The settings of a first-generation connector.
struct ConnectorInitInfo : ZentorBufferBase {
  // The enum is stored as an unsigned number: `Vellix` gives an `InfoType` of 1 and `Vx9` gives
  // 23.
  explicit ConnectorInitInfo(ConnectorType type = ConnectorType::Plimsy) : InfoType(static_cast<uint32_t>(type)) {}

  uint32_t MaxBufferSize = 0;
  uint32_t MaxSendMessageSize = 0;
  uint32_t MaxRecvMessageSize = 0;
  EncryptMethod EncMethod = EncryptMethod::None;
  KeyMaking KeyMakingMethod = KeyMaking::None;
  std::string DH;
  uint32_t Timeout = 10;
  uint32_t LoopInterval = 0;
  bool ClearBufferWhenReconnect = false;
  /// The `ConnectorType` that the settings are for.
  uint32_t InfoType;

  OBEL_RECORD(MaxBufferSize, MaxSendMessageSize, MaxRecvMessageSize, EncMethod, KeyMakingMethod, DH, Timeout,
              LoopInterval, ClearBufferWhenReconnect, InfoType);
};

// Relies on the default argument of the base constructor, so `InfoType` is 0.
struct PlimsyInitInfo : ConnectorInitInfo {};

// Has no default constructor, so the id and the name must be known when it is made.
struct VellixInitInfo : ConnectorInitInfo {
  VellixInitInfo(uint64_t id, std::string name)
      : ConnectorInitInfo(ConnectorType::Vellix), UnitID(id), ServiceName(std::move(name)) {}

  uint64_t UnitID;
  std::string ServiceName;

  // Lists only the two added fields; the shared ones belong to the record of the base.
  OBEL_RECORD_AFTER(ConnectorInitInfo, UnitID, ServiceName);
};

// Adds no fields, so `InfoType` is what sets it apart from the base.
struct Vx9InitInfo : ConnectorInitInfo {
  Vx9InitInfo() : ConnectorInitInfo(ConnectorType::Vx9) {}
};

/// The endpoint that a connector is connected to.
struct ConnectedInfo : ZentorBufferBase {
  std::string currentIP;
  uint64_t currentServerID = 0;

  OBEL_RECORD(currentIP, currentServerID);
};

struct PingResult : ZentorBufferBase {
  uint32_t Sequence = 0;
  uint64_t RTT = 0;

  OBEL_RECORD(Sequence, RTT);
};

struct StringList : ZentorBufferBase {
  explicit StringList(std::vector<std::string> slist = {}) : Slist(std::move(slist)) {}

  std::vector<std::string> Slist;

  OBEL_RECORD(Slist);
};

struct WaitingInfo : ZentorBufferBase {
  uint32_t Position = 0;
  uint32_t QueueLen = 0;
  uint32_t EstimateTime = 0;

  OBEL_RECORD(Position, QueueLen, EstimateTime);
};

}  // namespace Nimbex
