/*
 * Carries the login queue's settings, its progress reports and its final result.
 */
#pragma once

#include <string>

#include "sdk/cloud/records/connector_records.h"
#include "sdk/cloud/records/error_code.h"

namespace Nimbex {

// `Talzo` and `Zuvi` are second names for 1 and 2, so a switch can list only one name of each
// pair.
enum class ChannelType : int32_t {
  None = 0,
  Talzoline = 1,
  Talzo = Talzoline,
  Zuviline = 2,
  Zuvi = Zuviline,
  Guest = 3,
  Facebook = 4,
  GameCenter = 5,
  GooglePlay = 6,
};

enum class QueueStatusType : int32_t { Invalid, JoinQueue, ExitQueue, Status };

/// The login queue's address and the player's credentials.
struct QueueInitInfo : ZentorBufferBase {
  std::string Url;
  std::string AppId;
  std::string OpenId;
  std::string Token;
  ::Nimbex::AuthType AuthType = ::Nimbex::AuthType::None;
  ChannelType Channel = ChannelType::None;
  bool EnableManualUpdate = false;

  OBEL_RECORD(Url, AppId, OpenId, Token, AuthType, Channel, EnableManualUpdate);
};

struct QueueStatusInfo : ZentorBufferBase {
  // A fresh record already has `ErrCode` at `Success`, so it is `Invalid` here that tells it from
  // a filled one.
  QueueStatusType Type = QueueStatusType::Invalid;
  ErrorCode ErrCode = ErrorCode::Success;
  std::string ErrMsg;
  int32_t CurPosition = 0;
  int32_t TotalCount = 0;
  int32_t EstimatedTime = 0;

  OBEL_RECORD(Type, ErrCode, ErrMsg, CurPosition, TotalCount, EstimatedTime);
};

struct QueueFinishedInfo : ZentorBufferBase {
  ErrorCode ErrCode = ErrorCode::Success;
  std::string ErrMsg;
  /// What lets the player in.
  std::string Token;
  // Both times are held as text, unlike the numeric `EstimatedTime` of `QueueStatusInfo`.
  std::string PassTime;
  std::string JoinTime;

  OBEL_RECORD(ErrCode, ErrMsg, Token, PassTime, JoinTime);
};

}  // namespace Nimbex
