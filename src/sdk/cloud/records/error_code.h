/*
 * Gives the SDK's result codes fixed numbers and registers their names with `OBEL_ENUM`.
 */
#pragma once

#include "engine/core/enum.h"

namespace Nimbex {

// The numbers come in blocks: general codes up to 14, tokens and login from 100, connections from
// 200, the web view from 400 and location from 600. There are gaps, such as 8 and 15 to 99, so the
// values have to be spelled out: without its number, `NotInitialized` would count on from `Empty`
// and become 8.
enum class ErrorCode : int32_t {
  Success = 0,
  InnerError = 1,
  NetworkException = 2,
  Timeout = 3,
  InvalidArgument = 4,
  LengthError = 5,
  Unknown = 6,
  Empty = 7,
  NotInitialized = 9,
  NotSupported = 10,
  NotInstalled = 11,
  SystemError = 12,
  NoPermission = 13,
  InvalidGameId = 14,
  InvalidToken = 100,
  NoToken = 101,
  AccessTokenExpired = 102,
  RefreshTokenExpired = 103,
  PayTokenExpired = 104,
  LoginFailed = 105,
  UserCancel = 106,
  UserDenied = 107,
  Checking = 108,
  NeedRealNameAuth = 109,
  NoConnection = 200,
  ConnectFailed = 201,
  IsConnecting = 202,
  GcpError = 203,
  PeerCloseConnection = 204,
  PeerStopSession = 205,
  PkgNotCompleted = 206,
  SendError = 207,
  RecvError = 208,
  StayInQueue = 209,
  SvrIsFull = 210,
  TokenSvrError = 211,
  AuthFailed = 212,
  Overflow = 213,
  DNSError = 214,
  WebviewClosed = 400,
  WebviewPageEvent = 401,
  LeafNotFound = 500,
  PlatformNotFound = 501,
  AccDisabled = 502,
  LbsNeedOpenLocation = 600,
  LbsLocateFail = 601,
  Others = 10000,
};
// Repeats the names above, so an enumerator that is added or renamed there must be changed here
// too.
OBEL_ENUM(ErrorCode, Success, InnerError, NetworkException, Timeout, InvalidArgument, LengthError, Unknown, Empty,
          NotInitialized, NotSupported, NotInstalled, SystemError, NoPermission, InvalidGameId, InvalidToken, NoToken,
          AccessTokenExpired, RefreshTokenExpired, PayTokenExpired, LoginFailed, UserCancel, UserDenied, Checking,
          NeedRealNameAuth, NoConnection, ConnectFailed, IsConnecting, GcpError, PeerCloseConnection, PeerStopSession,
          PkgNotCompleted, SendError, RecvError, StayInQueue, SvrIsFull, TokenSvrError, AuthFailed, Overflow, DNSError,
          WebviewClosed, WebviewPageEvent, LeafNotFound, PlatformNotFound, AccDisabled, LbsNeedOpenLocation,
          LbsLocateFail, Others);

/// The connectors use the SDK's codes up to `DNSError`.
using ConnectorErrorCode = ErrorCode;

}  // namespace Nimbex
