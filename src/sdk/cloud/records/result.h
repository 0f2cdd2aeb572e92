#pragma once

#include <string>

#include "engine/core/ref.h"
#include "sdk/cloud/records/error_code.h"
#include "sdk/cloud/records/record.h"

namespace Nimbex {

/// What the two result records have in common. Results compare by their code alone.
struct ResultBase : ZentorBufferBase {
  using Code = ::Nimbex::ErrorCode;

  explicit ResultBase(Code code = Code::Success, std::string reason = {}) : ResultBase(code, 0, std::move(reason)) {}
  ResultBase(Code code, int32_t ext, std::string reason) : ResultBase(code, ext, 0, std::move(reason)) {}
  ResultBase(Code code, int32_t ext, int32_t ext2, std::string reason)
      : ErrorCode(code), Reason(std::move(reason)), Extend(ext), Extend2(ext2) {}

  bool IsSuccess() const { return ErrorCode == Code::Success; }
  bool operator==(Code code) const { return ErrorCode == code; }
  bool operator==(const ResultBase& other) const { return ErrorCode == other.ErrorCode; }

  Code ErrorCode;
  std::string Reason;
  int32_t Extend;
  int32_t Extend2;

  OBEL_RECORD(ErrorCode, Reason, Extend, Extend2);
};

/// The outcome of an operation of the SDK.
struct Result : ResultBase {
  using ResultBase::ResultBase;

  static const Result Success, InnerError, NetworkException, Timeout, InvalidArgument, LengthError, Unknown, Empty,
      NotInitialized, NotSupported, SystemError, NoPermission, InvalidGameId, InvalidToken, AccessTokenExpired,
      RefreshTokenExpired, LoginFailed, NoConnection, ConnectFailed, IsConnecting, GcpError, PeerCloseConnection,
      PeerStopSession, PkgNotCompleted, SendError, RecvError, StayInQueue, SvrIsFull, TokenSvrError, AuthFailed,
      WebviewClosed, WebviewPageEvent, LeafNotFound, Others;

  bool Equals(const Result& other) const { return *this == other; }
  int32_t GetHashCode() const { return static_cast<int32_t>(ErrorCode); }
  /// Such as "Timeout, 1, 2", with the reason right behind it.
  std::string ToString() const;

  static void Describe(TypeBuilder<Result>& type);
};

/// The outcome of a connector's operation, or the cause of one of its notifications.
struct ConnectorResult : ResultBase {
  using ResultBase::ResultBase;

  void Reset(ConnectorErrorCode error, std::string reason) { *this = ConnectorResult(error, std::move(reason)); }
  void Success() { Reset(Code::Success, {}); }

  /// Unlike `==`, this also compares the three extras.
  bool Equals(const ConnectorResult& other) const;
  int32_t GetHashCode() const { return static_cast<int32_t>(ErrorCode) ^ Extend; }
  /// Such as "Timeout, 1, 2, 3", with the reason right behind it.
  std::string ToString() const;

  int64_t Extend3 = 0;

  OBEL_RECORD_AFTER(ResultBase, Extend3);
};

}  // namespace Nimbex
